#pragma once

#include "data/StateRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "simulation/PoolManager.h"

#include <vector>

namespace scrapline {

class CircleCollider;
class Collider;
class MapRoot;
class RigidBody;
class SpriteRenderer;

/// A car, a piece or a small piece, with the rules by which it is crushed, cut, carried and sold.
/// Stored: "_productsBallType" ("Bingger", "Normal", "Smaller"), "radio".
class ProductsBall : public Component, public WorldPressHandler {
public:
    void describe(Description& description) override;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    /// A tap splits a car.
    void OnPressReleased() override;

    /// Puts it on the line. It falls at once, and the rules apply from 0.1 s later.
    void initRig(Vec3 pos);
    /// Parks it.
    void ReinitRig();
    /// Takes the vehicle's record. A piece shows part `detalIndex` of the car, and may turn out rare.
    void SetDataAndSprite(const CurrentBallData& _data, int detalIndex);
    /// Takes the vehicle's record. A piece keeps its picture; `isMetals` makes a small piece rare.
    void SetDataAndSpriteSm(const CurrentBallData& _data, bool isMetals);
    /// Takes the values of the gravity part.
    void SetGravityScale();

    /// Gives way to three products of the next size.
    void OnDivision();
    /// Whether any of them is not its own.
    bool IslegalCollider(const std::vector<Collider*>& colliders) const;
    /// Lets a small piece ride the belt. Returns whether it has passed the belt's end.
    bool MoveOrRecycleBalls();
    /// Sells it.
    void OnSmallBallCollect();
    /// Returns it to the pool if it has fallen out of the line, and says so.
    bool isBallFallOut();
    /// While "RareMetals" runs, every second piece is rare.
    void ActualizeRandomSPBuff();

    ProductsBallType type() const { return _productsBallType; }
    /// Changes whenever it is parked, and so tells one trip down the line from the next.
    unsigned trip() const { return _trip; }
    /// Live on the line: the rules apply to it.
    bool IsRecycled() const { return _isRecycled; }
    void IsRecycled(bool live) { _isRecycled = live; }
    RigidBody* Rig() const { return _rig; }
    void Rig(RigidBody* body);
    const CurrentBallData& MCurrentBallData() const { return _mCurrentBallData; }
    void MCurrentBallData(const CurrentBallData& data) { _mCurrentBallData = data; }

    /// A tooth has touched this piece.
    bool isHasTrigger = false;
    bool isRareMetals = false;
    /// The vehicle's index.
    int _mIndexID = 0;

private:
    bool isUnderPress(Vec3 position) const;
    bool isAtSaws(float height) const;
    void crush();
    void pushOffTheSides(float x);
    void makeRare();

    ProductsBallType _productsBallType = ProductsBallType::Bingger;
    /// The radius within which a car feels the jaws.
    float radio = 0.28f;
    bool _isRecycled = false;
    /// Pushed toward the middle within the last few seconds.
    bool AddFoce = false;
    unsigned _trip = 0;
    Ref<RigidBody> _rig;
    Ref<CircleCollider> _collider2D;
    Ref<SpriteRenderer> _msprite;
    /// The glow of a rare piece; a car has none.
    Ref<SceneObject> Effects;
    Ref<MapRoot> _mapRoot;
    CurrentBallData _mCurrentBallData;
};

} // namespace scrapline
