/*
 * Keeps a scene object and its solver body in the same place, with the lead on one side at a time.
 * A static or kinematic body follows its object: a move is either a teleport or, for a kinematic
 * one, a target that steer reaches by velocity. A dynamic or coasting body leads, and show places
 * its object between the last two step poses. In a frame, beginFrame comes first, then beginStep
 * before each solver step, then show. The scene side counts in degrees, the solver side in
 * radians.
 */
#include "engine/physics/Body.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <span>

namespace scrapline {

namespace {

/// A kinematic body whose object is moved or turned further than this at once jumps instead of sweeping there.
constexpr float longestSweep = 1, widestSweepRadians = pi / 2;
/// Smaller changes of a collider's place or scale are rounding.
constexpr float reshapeTolerance = 1e-4f;

b2BodyType solverType(Body::Type type) {
    return type == Body::Type::Dynamic     ? b2_dynamicBody
           : type == Body::Type::Kinematic ? b2_kinematicBody
                                           : b2_staticBody;
}

// The remainder lies between minus pi and pi, so a turn across the seam stays small: from 3 to -3
// radians the difference is -6, and the result about 0.28.
float shortestTurn(float fromRadians, float toRadians) {
    return std::remainder(toRadians - fromRadians, 2 * pi);
}

bool differ(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) > reshapeTolerance;
}

/// The solver cannot take a polygon that is about as thin as its own tolerance.
bool hasThickness(std::span<const b2Vec2> corners) {
    // The area is summed as a fan of triangles around the first corner. For a box of w by h the
    // test compares 2wh with the slop times 2(w + h), which for a long box comes down to its
    // height against the slop.
    float doubleArea = 0, perimeter = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
        doubleArea += b2Cross(a - corners[0], b - corners[0]);
        perimeter += b2Distance(a, b);
    }
    // A mirrored outline runs the other way round and has a negative area, hence the absolute
    // value.
    return std::abs(doubleArea) > b2_linearSlop * perimeter;
}

} // namespace

// The outer scale acts before the outer turn. An outer mirror reverses the inner turn: 30 degrees
// inside an outer placement of 90 degrees and scale (-1, 1) become 60.
Body::Placement Body::Placement::within(const Placement& outer) const {
    const Vec2 scaled = position * outer.scale;
    return {outer.position + (outer.degrees == 0 ? scaled : rotated(scaled, outer.degrees)), scale * outer.scale,
            outer.degrees + degrees * outer.handedness()};
}

Body::~Body() {
    if (_solverBody)
        leaveSolver();
}

void Body::type(Type type) {
    if (type == _type)
        return;
    // The object may stand between two steps. It is brought to the solver's latest pose while the
    // old type still counts, because the teleport below reads the pose from the object and would
    // otherwise set the body back a little.
    if (_solverBody && movesItself())
        show(1);
    _type = type;
    _coasting = false;
    if (_solverBody) {
        _solverBody->SetType(solverType(type));
        teleport(objectPose());
    }
    if (type != Type::Dynamic) {
        velocity(Vec2(0));
        spin(0);
    }
}

void Body::gravityScale(float scale) {
    // Setting the same value again wakes nothing. A real change has to wake the body, since a
    // sleeping one would not react to its new gravity.
    if (std::exchange(settings.gravityScale, scale) != scale && _solverBody) {
        _solverBody->SetGravityScale(scale);
        _solverBody->SetAwake(true);
    }
}

Vec2 Body::velocity() const {
    return _solverBody ? fromSolver(_solverBody->GetLinearVelocity()) : _parkedVelocity;
}

void Body::velocity(Vec2 velocity) {
    // Once set, the flag outlasts a later velocity of zero, so a stopped body stays where it is
    // instead of returning to its object's lead. A change of type clears it.
    _coasting |= _type == Type::Kinematic && velocity != Vec2(0);
    if (_solverBody)
        _solverBody->SetLinearVelocity(toSolver(velocity));
    else
        _parkedVelocity = velocity;
}

float Body::spin() const {
    return _solverBody ? _solverBody->GetAngularVelocity() : _parkedSpin;
}

void Body::spin(float spin) {
    _coasting |= _type == Type::Kinematic && spin != 0;
    if (_solverBody)
        _solverBody->SetAngularVelocity(spin);
    else
        _parkedSpin = spin;
}

// Unlike a velocity, a force is not kept for a body outside the solver.
void Body::push(Vec2 force) {
    if (_solverBody)
        _solverBody->ApplyForceToCenter(toSolver(force), true);
}

// Colliders

void Body::attach(Collider& collider) {
    // Entering the solver also reads the parent's scale, which placementOf needs, so it has to
    // come before the part is made.
    if (!_solverBody)
        enterSolver();
    build(_parts.emplace_back(Part{&collider, placementOf(collider)}));
}

void Body::detach(Collider& collider) {
    // The collider must be attached, as the result of the search is used unchecked. The fixture is
    // copied out first because erasing the part invalidates it.
    const auto part = std::ranges::find(_parts, &collider, &Part::collider);
    b2Fixture* fixture = part->fixture;
    _parts.erase(part);
    if (!_solverBody)
        return;
    if (_parts.empty()) {
        leaveSolver();
    } else if (fixture) {
        _solverBody->DestroyFixture(fixture);
        spreadMass();
    }
}

void Body::reshape(Collider& collider) {
    build(*std::ranges::find(_parts, &collider, &Part::collider));
}

std::vector<Collider*> Body::colliders() const {
    std::vector<Collider*> colliders;
    for (const Part& part : _parts)
        colliders.push_back(part.collider);
    return colliders;
}

void Body::enterSolver() {
    const Pose pose = objectPose();
    b2BodyDef definition;
    definition.type = solverType(_type);
    definition.position = toSolver(pose.position);
    definition.angle = pose.radians;
    definition.linearVelocity = toSolver(_parkedVelocity);
    definition.angularVelocity = _parkedSpin;
    definition.gravityScale = settings.gravityScale;
    definition.linearDamping = std::max(0.0f, settings.linearDamping);
    definition.angularDamping = std::max(0.0f, settings.angularDamping);
    definition.fixedRotation = settings.fixedRotation;
    definition.bullet = settings.bullet;
    _solverBody = PhysicsWorld::current().add(*this, definition);
    // Until the first step, a move of the object is a jump, so an object created and then put in
    // its place does not sweep there.
    _fresh = true;
    teleport(pose);
}

void Body::leaveSolver() {
    // Both values are read from the solver body, so this comes before its removal. The velocity of
    // a body that follows its object comes from steer and is not worth keeping.
    _parkedVelocity = movesItself() ? velocity() : Vec2(0);
    _parkedSpin = movesItself() ? spin() : 0;
    PhysicsWorld::current().remove(*this);
    _solverBody = nullptr;
}

Body::Placement Body::placementOf(const Collider& collider) const {
    Placement placement;
    // Gathers the steps from the collider up to the body's object, without that object's own
    // position and turn, which the solver body carries. Only its scale is applied at the end: a
    // child at x = 2 under an object of scale 3 puts its shape at x = 6.
    for (const SceneObject* step = collider.object(); step && step != object(); step = step->parent())
        placement = placement.within({Vec2(step->localPosition()), Vec2(step->localScale()), step->localRotation()});
    return placement.within({Vec2(0), Vec2(object()->localScale()) * _parent.scale});
}

void Body::build(Part& part) {
    if (part.fixture)
        _solverBody->DestroyFixture(std::exchange(part.fixture, nullptr));

    const Collider& collider = *part.collider;
    const Collider::Outline outline = collider.outline();
    const Placement& placement = part.placement;
    const Affine toBody = Affine::from(placement.position, placement.degrees, placement.scale);

    b2FixtureDef definition;
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (outline.corners.empty()) {
        circle.m_p = toSolver(toBody.point(collider._offset));
        // The solver has no ellipses, so the larger scale wins: a radius of 0.5 under a scale of
        // (2, -3) becomes 1.5.
        circle.m_radius = outline.radius * std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
        if (circle.m_radius > b2_linearSlop)
            definition.shape = &circle;
    } else {
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : outline.corners)
            corners.push_back(toSolver(toBody.point(corner + collider._offset)));
        if (hasThickness(corners)) {
            // Set works out the hull itself, so corners whose order a mirror has reversed are
            // fine.
            polygon.Set(corners.data(), static_cast<int>(corners.size()));
            definition.shape = &polygon;
        }
    }
    if (definition.shape) {
        definition.isSensor = collider._trigger;
        definition.friction = std::max(0.0f, collider._friction);
        definition.restitution = collider._bounciness;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(part.collider);
        part.fixture = _solverBody->CreateFixture(&definition);
    }
    // Needed even when no fixture was made, since the remaining ones then share the whole mass.
    spreadMass();
}

void Body::spreadMass() {
    // Gives all fixtures one density, so that together they weigh settings.mass: a mass of 6 over
    // areas of 1 and 2 means a density of 2 and shares of 2 and 4. Without fixtures the second
    // loop does not run, and nothing is divided by the zero area.
    float area = 0;
    for (const b2Fixture* fixture = _solverBody->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData unitDensity;
        fixture->GetShape()->ComputeMass(&unitDensity, 1);
        area += unitDensity.mass;
    }
    for (b2Fixture* fixture = _solverBody->GetFixtureList(); fixture; fixture = fixture->GetNext())
        fixture->SetDensity(std::max(0.0f, settings.mass) / area);
    // SetDensity alone leaves the body's mass as it was.
    _solverBody->ResetMassData();
}

// Poses

void Body::readParent() {
    const SceneObject* parent = object()->parent();
    const Affine matrix = parent ? parent->worldMatrix() : Affine();
    if (matrix == _parentMatrix)
        return;
    _parentMatrix = matrix;
    // A mirror is taken to lie across the y axis, so that the usual one, a negative x scale, is no turn.
    _parent.degrees = std::atan2(-matrix.yAxis.x, matrix.yAxis.y) / radiansPerDegree;
    // A negative determinant means a mirror, and x takes its sign. Axes of (-2, 0) and (0, 1) give
    // a scale of (-2, 1) and no turn.
    _parent.scale = {std::copysign(length(matrix.xAxis), matrix.determinant()), length(matrix.yAxis)};
}

Body::Pose Body::objectPose() {
    readParent();
    // The reverse of the conversion in show: under a mirrored parent at 90 degrees, a local 30 is
    // 60 in the world, and (60 - 90) * -1 is 30 again.
    const float degrees = _parent.degrees + object()->localRotation() * _parent.handedness();
    return {object()->worldMatrix().origin, degrees * radiansPerDegree};
}

Body::Pose Body::solverPose() const {
    return {fromSolver(_solverBody->GetPosition()), _solverBody->GetAngle()};
}

void Body::rememberObject() {
    _seenPosition = object()->anchoredPosition();
    _seenRotation = object()->localRotation();
}

void Body::teleport(Pose pose) {
    // What rested on it would otherwise sleep on in mid-air.
    for (const b2ContactEdge* edge = _solverBody->GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
    _solverBody->SetTransform(toSolver(pose.position), pose.radians);
    _solverBody->SetAwake(true);
    // With all three equal, show does not blend across the jump and steer has no way left to go.
    _previous = _shown = _target = pose;
    _secondsToTarget = 0;
    _seenMatrix = object()->worldMatrix();
    rememberObject();
}

void Body::adoptMove(float seconds) {
    // Such a body is compared with what rememberObject stored. As show stores it anew after each
    // placement, the body's own motion is not mistaken for a move from outside.
    if (movesItself()) {
        if (object()->anchoredPosition() != _seenPosition || object()->localRotation() != _seenRotation)
            teleport(objectPose());
        return;
    }
    if (object()->worldMatrix() == _seenMatrix)
        return;

    const Pose target = objectPose();
    // Measured from the last target, not from the solver's pose, so a body that lags behind still
    // sweeps. Moves of 0.4 units each sweep, one of 3 units jumps.
    const bool sweeps = _type == Type::Kinematic && !_fresh &&
                        distance(target.position, _target.position) <= longestSweep &&
                        std::abs(shortestTurn(_target.radians, target.radians)) <= widestSweepRadians;
    if (!sweeps) {
        teleport(target);
        return;
    }
    _seenMatrix = object()->worldMatrix();
    _target = target;
    _secondsToTarget = seconds;
}

void Body::beginFrame(float secondsBehind) {
    adoptMove(std::max(secondsBehind, Time::physicsStep));
    // adoptMove can return without reading the parent, yet placementOf depends on its scale.
    readParent();
    for (Part& part : _parts) {
        const Placement now = placementOf(*part.collider);
        if (differ(now.position, part.placement.position) || differ(now.scale, part.placement.scale) ||
            std::abs(now.degrees - part.placement.degrees) > reshapeTolerance) {
            // Stored only together with a rebuild, so slow changes add up instead of being lost:
            // at 0.00004 a frame, the third frame passes the tolerance.
            part.placement = now;
            build(part);
        }
    }
}

void Body::beginStep() {
    if (_type == Type::Static)
        return;
    adoptMove(Time::physicsStep);
    // Cleared after adoptMove, which still has to treat a move before the first step as a jump.
    _fresh = false;
    if (movesItself())
        _previous = solverPose();
    else
        steer();
}

void Body::steer() {
    Vec2 velocity(0);
    float spin = 0;
    if (_secondsToTarget > 0) {
        // Spread over the time that the move took, an even motion of the object is an even velocity, however many
        // steps fall into each frame.
        const Pose pose = solverPose();
        // With 0.4 units to go in 0.04 seconds the velocity is 10; after one step 0.2 units and
        // 0.02 seconds remain, which is 10 again. The lower bound of one step keeps a shorter
        // remainder from overshooting the target.
        const float seconds = std::max(_secondsToTarget, Time::physicsStep);
        velocity = (_target.position - pose.position) / seconds;
        spin = shortestTurn(pose.radians, _target.radians) / seconds;
        _secondsToTarget -= Time::physicsStep;

        // The solver's angle is never wrapped, and would lose its precision on a saw that turns for hours.
        if (std::abs(pose.radians) > 4 * pi)
            _solverBody->SetTransform(toSolver(pose.position), shortestTurn(0, pose.radians));
    }
    // Written even when no time is left, since a kinematic body would otherwise go on at its last
    // velocity.
    _solverBody->SetLinearVelocity(toSolver(velocity));
    _solverBody->SetAngularVelocity(spin);
}

void Body::show(float fraction) {
    if (!movesItself())
        return;
    // A move made since the last step has to be taken over before the object is placed, or the
    // placement would overwrite it.
    adoptMove(0);
    const Pose latest = solverPose();
    const Pose pose{lerp(_previous.position, latest.position, fraction),
                    lerp(_previous.radians, latest.radians, fraction)};
    // A body at rest leaves its object untouched.
    if (pose == _shown)
        return;
    _shown = pose;
    object()->place(pose.position, (pose.radians / radiansPerDegree - _parent.degrees) * _parent.handedness());
    rememberObject();
}

} // namespace scrapline
