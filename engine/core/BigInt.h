#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

/// A signed integer of any size.
class BigInt {
public:
    BigInt();
    BigInt(int value);
    BigInt(std::int64_t value);
    BigInt(const BigInt& other);
    BigInt(BigInt&& other) noexcept;
    BigInt& operator=(const BigInt& other);
    BigInt& operator=(BigInt&& other) noexcept;
    ~BigInt();

    /// Decimal digits with an optional sign; nothing for any other text.
    static std::optional<BigInt> parse(std::string_view decimal);
    /// Drops the fraction; 0 for a value that is not finite.
    static BigInt truncate(double value);
    /// A negative exponent counts as 0.
    static BigInt pow(int base, int exponent);

    std::string toString() const;
    /// The nearest value in range.
    std::int64_t toLong() const;
    double toDouble() const;
    int sign() const;

    BigInt& operator+=(const BigInt& other);
    BigInt& operator-=(const BigInt& other);
    BigInt& operator*=(const BigInt& other);
    /// Truncates toward zero. Dividing by zero logs an error and gives 0, as does the remainder.
    BigInt& operator/=(const BigInt& other);
    BigInt& operator%=(const BigInt& other);
    BigInt operator-() const;
    friend BigInt operator+(BigInt a, const BigInt& b) { return a += b; }
    friend BigInt operator-(BigInt a, const BigInt& b) { return a -= b; }
    friend BigInt operator*(BigInt a, const BigInt& b) { return a *= b; }
    friend BigInt operator/(BigInt a, const BigInt& b) { return a /= b; }
    friend BigInt operator%(BigInt a, const BigInt& b) { return a %= b; }
    friend bool operator==(const BigInt& a, const BigInt& b);
    friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b);

private:
    friend struct BigIntDigits;

    /// Room for GMP's record, so that its header stays out of this one and zero allocates nothing.
    alignas(void*) std::byte _storage[2 * sizeof(int) + sizeof(void*)];
};

} // namespace scrapline
