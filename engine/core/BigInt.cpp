/*
 * Wraps GMP integers whose records live inside the `BigInt` objects themselves. Every constructor
 * first makes a valid zero in the raw storage, and all later work reaches the record through
 * `digits`, so GMP never sees an uninitialised number. Arithmetic is done in place, which GMP
 * allows even when operands are the same number. Input on which GMP would abort, such as a zero
 * divisor or an infinite double, is caught beforehand.
 */
#include "engine/core/BigInt.h"

#include "engine/core/Log.h"

#include <gmp.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

namespace scrapline {

// The one place that turns the raw bytes into GMP's record. It is a friend of `BigInt`, so that
// the header need not name GMP's types.
struct BigIntDigits {
    using Record = std::remove_pointer_t<mpz_ptr>;
    // If GMP's record outgrew the storage, creating it would overwrite what lies behind, so the
    // build stops instead.
    static_assert(sizeof(Record) == sizeof(BigInt::_storage) && alignof(Record) <= alignof(void*));
    static_assert(sizeof(long) == sizeof(std::int64_t), "GMP takes and gives machine integers as long");

    static void create(BigInt& number) { mpz_init(new (number._storage) Record); }
    static mpz_ptr of(BigInt& number) { return std::launder(reinterpret_cast<mpz_ptr>(number._storage)); }
    static mpz_srcptr of(const BigInt& number) { return std::launder(reinterpret_cast<mpz_srcptr>(number._storage)); }
};

namespace {

template <class Number>
auto digits(Number& number) {
    return BigIntDigits::of(number);
}

// Serves both quotient and remainder. Both round toward zero, so -7 by 2 gives -3 and leaves -1.
BigInt& divide(BigInt& number, const BigInt& divisor, void (*operation)(mpz_ptr, mpz_srcptr, mpz_srcptr)) {
    if (divisor.sign() == 0) {
        Log::error("a big number was divided by zero");
        return number = BigInt();
    }
    operation(digits(number), digits(number), digits(divisor));
    return number;
}

} // namespace

BigInt::BigInt() {
    BigIntDigits::create(*this);
}

BigInt::BigInt(int value) : BigInt(std::int64_t{value}) {}

BigInt::BigInt(std::int64_t value) : BigInt() {
    // The number is already zero, and setting it again could allocate memory.
    if (value != 0)
        mpz_set_si(digits(*this), value);
}

BigInt::BigInt(const BigInt& other) : BigInt() {
    if (other.sign() != 0)
        mpz_set(digits(*this), digits(other));
}

// Leaves `other` as a valid zero, which its destructor can clear.
BigInt::BigInt(BigInt&& other) noexcept : BigInt() {
    mpz_swap(digits(*this), digits(other));
}

BigInt& BigInt::operator=(const BigInt& other) {
    mpz_set(digits(*this), digits(other));
    return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
    // The old digits go to `other`, which frees them when it ends. Moving a number onto itself
    // changes nothing.
    mpz_swap(digits(*this), digits(other));
    return *this;
}

BigInt::~BigInt() {
    mpz_clear(digits(*this));
}

std::optional<BigInt> BigInt::parse(std::string_view decimal) {
    const bool negative = decimal.starts_with('-');
    // Only one sign is taken off, so "+-5" fails the digit check below, while "-007" gives -7.
    if (negative || decimal.starts_with('+'))
        decimal.remove_prefix(1);
    // GMP on its own would skip white space.
    if (decimal.empty() || decimal.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    BigInt number;
    mpz_set_str(digits(number), std::string(decimal).c_str(), 10);
    return negative ? -number : number;
}

BigInt BigInt::truncate(double value) {
    BigInt number;
    // GMP cannot convert infinities or NaN, so these keep the initial zero.
    if (std::isfinite(value))
        mpz_set_d(digits(number), value);
    return number;
}

BigInt BigInt::pow(int base, int exponent) {
    BigInt number(base);
    // GMP takes the exponent unsigned, so a negative one would turn into a huge power. Any base to
    // the power 0 gives 1.
    mpz_pow_ui(digits(number), digits(number), std::max(exponent, 0));
    return number;
}

std::string BigInt::toString() const {
    constexpr std::size_t signAndTerminator = 2;
    // The digit count may be one too high and leaves out the sign. For -42 there is room for at
    // least 4 characters, and the text is then cut to its real length of 3.
    std::string text(mpz_sizeinbase(digits(*this), 10) + signAndTerminator, '\0');
    text.resize(std::strlen(mpz_get_str(text.data(), 10, digits(*this))));
    return text;
}

std::int64_t BigInt::toLong() const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (mpz_fits_slong_p(digits(*this)))
        return mpz_get_si(digits(*this));
    return sign() < 0 ? Limits::min() : Limits::max();
}

double BigInt::toDouble() const {
    using Limits = std::numeric_limits<double>;
    // Numbers of more than 1024 bits exceed every finite double and give the largest one with
    // their sign. At exactly 1024 bits GMP cuts off the excess digits rather than rounding up, so
    // the result stays finite.
    if (mpz_sizeinbase(digits(*this), 2) > Limits::max_exponent)
        return sign() * Limits::max();
    return mpz_get_d(digits(*this));
}

int BigInt::sign() const {
    return mpz_sgn(digits(*this));
}

BigInt& BigInt::operator+=(const BigInt& other) {
    mpz_add(digits(*this), digits(*this), digits(other));
    return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
    mpz_sub(digits(*this), digits(*this), digits(other));
    return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
    mpz_mul(digits(*this), digits(*this), digits(other));
    return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
    return divide(*this, other, mpz_tdiv_q);
}

BigInt& BigInt::operator%=(const BigInt& other) {
    return divide(*this, other, mpz_tdiv_r);
}

BigInt BigInt::operator-() const {
    BigInt number;
    mpz_neg(digits(number), digits(*this));
    return number;
}

bool operator==(const BigInt& a, const BigInt& b) {
    return mpz_cmp(digits(a), digits(b)) == 0;
}

std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    // GMP promises only the sign of the result, not -1 or 1, so it is compared with 0.
    return mpz_cmp(digits(a), digits(b)) <=> 0;
}

} // namespace scrapline
