#pragma once

#include "engine/scene/Component.h"
#include "simulation/DispatchQueue.h"

#include <array>
#include <cstdint>
#include <vector>

namespace scrapline {

class DivisionEffect;
class ProductsBall;
class Template;

/// A product's size.
enum class ProductsBallType {
    /// A whole car.
    Bingger,
    /// A piece: the press makes three of a car.
    Normal,
    /// A small piece: the saws make three of a piece.
    Smaller,
};

inline namespace CommonWorkFlow {

/// Owns every product and every burst, for the whole run. They are handed out and taken back, never destroyed.
class PoolManager : public Component {
public:
    using Products = std::vector<Ref<ProductsBall>>;

    /// What has happened on the line in this run.
    struct Tally {
        /// Cars spawned, small pieces sold, and products that fell out of the line.
        std::int64_t spawned = 0, sold = 0, fallen = 0;
    };

    /// The types of burst.
    static constexpr int powder = 0, sparks = 1;

    static inline Ref<PoolManager> _ins;

    void OnCreate() override;
    void OnAfterFrame() override;

    /// Makes the first products, so that the line need not while it runs.
    void InitPool();
    /// Activates a free product, or a new one, at `pos`; with `isRandom` a little off it. Null for an unknown type.
    ProductsBall* DequeueProductForPool(ProductsBallType type, Vec3 pos, bool isRandom);
    void EnQueueProductToPool(ProductsBallType type, ProductsBall* ball);

    /// The cars, pieces and small pieces that are out. Those returned in this frame are still among them, parked.
    Products& CurrentBallsInWorld0() { return _products[0]._currentEntitysInWorld; }
    Products& CurrentBallsInWorld1() { return _products[1]._currentEntitysInWorld; }
    Products& CurrentBallsInWorld2() { return _products[2]._currentEntitysInWorld; }
    /// The three lists above, in that order.
    std::array<const Products*, 3> allInWorld() const;

    void CreateEffectsInPool();
    /// Shows a burst, which returns by itself. Null for an unknown type.
    DivisionEffect* DequeueEffectForPool(int type, Vec3 pos);
    void EnqueueEffectInPool(int type, DivisionEffect* effect);

    Tally tally;

private:
    void CreateBallinPool();
    void CreateBallForPool(int Num, const Template* obj, DispatchQueue<ProductsBall>& queue);
    void CreateEffectsForPool(int Num, const Template* obj, DispatchQueue<DivisionEffect>& queue);
    /// Both make a parked child; null without a template.
    ProductsBall* InstanceBallInType(const Template* obj);
    DivisionEffect* InstanceEffect(const Template* obj);
    ProductsBall* DequeueInProducts(ProductsBallType type);

    /// By type, each with its template.
    std::array<DispatchQueue<ProductsBall>, 3> _products;
    std::array<const Template*, 3> _productTemplates{};
    std::array<DispatchQueue<DivisionEffect>, 2> _effects;
    std::array<const Template*, 2> _effectTemplates{};
};

} // namespace CommonWorkFlow
} // namespace scrapline
