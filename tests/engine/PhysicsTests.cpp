/*
 * Runs small scenes in the real engine and checks where bodies end up, what they touched and what
 * queries find. Scenes are spawned from JSON, and Probe components let a test act or measure
 * inside frames, physics steps and contacts. frames() and wait() then move time on, and the
 * expectations read the transforms, which stand between steps for drawing but are exact within
 * step hooks. Much of it concerns transforms that are scaled, mirrored or moved from outside,
 * which the physics has to follow.
 */
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "tests/support/EngineTest.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Passes engine callbacks on to functions that a test sets or clears at will; empty ones are
// skipped. It also keeps the objects touched, in order, as plain pointers that may outlive what
// they point to, so they are fit for comparing only.
struct Probe : Component, CollisionHandler {
    void OnPhysicsStep() override {
        if (onStep)
            onStep();
    }
    void OnFrame() override {
        if (onFrame)
            onFrame();
    }
    void OnCollisionEnter(Collider* other) override {
        // A ball's collider sits on a child, so the body's object is recorded where there is one.
        // This comes before onTouch, which may destroy the other side.
        touched.push_back(other->body() ? other->body()->object() : other->object());
        if (onTouch)
            onTouch(other);
    }

    std::function<void()> onStep, onFrame;
    std::function<void(Collider*)> onTouch;
    std::vector<SceneObject*> touched;
};

class PhysicsTest : public EngineTest {
protected:
    /// Of radius 0.25, with its collider on a child as the game's products have it.
    RigidBody* ball(Vec2 at, float gravityScale = 1, SceneObject* parent = nullptr) {
        // Doubled braces are literal ones to fmt; the single pairs take the three numbers.
        const std::string json = fmt::format(R"({{"position": [{}, {}], "RigidBody": {{"gravityScale": {}}},
            "children": [{{"name": "Collider", "CircleCollider": {{"radius": 0.25}}}}]}})",
                                             at.x, at.y, gravityScale);
        return spawn(json, parent)->get<RigidBody>();
    }
    /// Its top is at y = 0.
    SceneObject* ground() { return spawn(R"({"position": [0, -0.5], "BoxCollider": {"size": [40, 1]}})"); }
    static Vec3 where(const Component* component) { return component->object()->position(); }
    static bool occupied(Vec2 point) { return !Physics::overlapPoint(point).empty(); }
};

// At speed 3 a frame covers 0.1, so it lasts 1/30 s, and 50 steps in 30 frames make a step 0.02 s.
// A frame thus has one step or two, yet drawing must advance evenly. Hooks see the pose before
// their step moves it: step n finds x = 0.06 * n.
TEST_F(PhysicsTest, BodiesAreDrawnEvenlyWhileStepHooksSeeTruePoses) {
    RigidBody* body = ball({0, 0}, 0);
    body->velocity({3, 0});
    std::vector<float> inSteps;
    body->object()->add<Probe>()->onStep = [&] { inSteps.push_back(where(body).x); };

    frames();
    for (int frame = 0; frame < 29; ++frame) {
        const float before = where(body).x;
        frames();
        EXPECT_NEAR(where(body).x - before, 0.1f, 1e-4f) << "frame " << frame;
    }
    ASSERT_EQ(inSteps.size(), 50u);
    for (std::size_t step = 0; step < inSteps.size(); ++step)
        EXPECT_NEAR(inSteps[step], 3 * Time::physicsStep * static_cast<float>(step), 1e-4f);
}

TEST_F(PhysicsTest, ADynamicBodyKeepsToWorldAxesUnderAMirroredParentAndIsTeleportedByItsTransform) {
    // The parent scales the local (1, 0) to (-2, 0), turns it to (0, -2) and shifts it to (5, -2).
    // After a second at world velocity (1, 0) the ball is at (6, -2).
    RigidBody* body = ball({1, 0}, 0, spawn(R"({"position": [5, 0], "rotation": 90, "scale": [-2, 2]})"));
    body->velocity({1, 0});
    body->angularVelocity(30);
    const Vec2 axisBefore = body->object()->worldMatrix().yAxis;
    wait(1);
    EXPECT_NEAR(where(body).x, 6, 0.03f);
    EXPECT_NEAR(where(body).y, -2, 1e-4f);
    // Thirty degrees counterclockwise in the world, although the parent's mirroring reverses the
    // sense of local angles.
    EXPECT_LT(distance(body->object()->worldMatrix().yAxis, rotated(axisBefore, 30)), 0.1f);

    body->object()->position({-20, 7, 0});
    frames(3);
    // Three frames at speed 1 cover 0.1 from the new place: the move neither stops the body nor
    // adds to its velocity.
    EXPECT_NEAR(where(body).x, -19.9f, 0.03f);
    EXPECT_NEAR(where(body).y, 7, 1e-4f);
    EXPECT_EQ(body->velocity(), Vec2(1, 0));
}

TEST_F(PhysicsTest, AJawMovedOnceAFramePushesAtItsOwnSpeedHoweverManyStepsAFrameHas) {
    // With steps of 0.02 s these give about 0.7, 1.7 and 3.8 steps to a frame.
    for (const float timeScale : {0.4f, 1.0f, 2.3f}) {
        SCOPED_TRACE(timeScale);
        Time::timeScale(timeScale);
        // Mirrored and doubled, the jaw reaches from its object to 2 units left of it.
        SceneObject* press = spawn(R"({"scale": [-2, 2], "children": [{"name": "Jaw", "RigidBody": {"kinematic": true},
            "BoxCollider": {"size": [1, 1], "offset": [0.5, 0]}}]})");
        SceneObject* jaw = press->find("Jaw");
        RigidBody* pushed = ball({-2.5f, 0}, 0);
        auto* probe = jaw->add<Probe>();
        // Two units per second of game time, to the left, applied once a frame.
        probe->onFrame = [jaw] { jaw->position(jaw->position() + Vec3(-2 * Time::deltaTime(), 0, 0)); };

        // The jaw's edge starts at -2 and the ball's at -2.25, so they meet after 0.125 s. Even
        // the slowest run covers about 0.27 s here.
        frames(20);
        // A velocity taken naively from the transform would be 0 in steps without a new frame and
        // too high in others.
        probe->onStep = [jaw] { EXPECT_NEAR(jaw->get<RigidBody>()->velocity().x, -2, 0.3f); };
        frames(20);
        EXPECT_THAT(probe->touched, testing::Contains(pushed->object()));
        EXPECT_NEAR(pushed->velocity().x, -2, 0.5f);

        // With no more moves the jaw must come to rest, and its collider must agree with the drawn
        // place: the two points lie just inside and just outside its left edge.
        probe->onStep = probe->onFrame = nullptr;
        frames(5);
        EXPECT_EQ(jaw->get<RigidBody>()->velocity(), Vec2(0));
        EXPECT_TRUE(occupied({jaw->position().x - 1.95f, 0.95f}));
        EXPECT_FALSE(occupied({jaw->position().x - 2.05f, 0.95f}));
        press->destroy();
        pushed->object()->destroy();
        // Lets the destruction take effect before the next time scale builds its own scene.
        frames();
    }
}

TEST_F(PhysicsTest, ToothMovedInStepsReportsContactsButALongJumpFlingsNothing) {
    SceneObject* wheel = spawn(R"({"scale": [-0.5, 0.5], "children": [{"name": "Tooth",
        "RigidBody": {"kinematic": true}, "CircleCollider": {"radius": 0.2}}]})");
    SceneObject* tooth = wheel->find("Tooth");
    // The tooth circles at radius 1, and after scaling is 0.1 thick on each side. The bystander
    // reaches out to about 0.82, so the turning misses it, but the straight line of the later jump
    // runs right through it.
    RigidBody* bystander = ball({0.4f, 0.4f}, 0);
    RigidBody* piece = ball({-1, 0}, 0);
    auto* probe = tooth->add<Probe>();
    float degrees = 0;
    probe->onStep = [&] {
        tooth->localPosition({rotated({0, 2}, degrees), 0});
        // Uses the angle that the position was just given, then moves it on by 3 degrees for the
        // next step. In the mirrored wheel a falling local angle turns counterclockwise, so the
        // tooth goes from the top down the left side, onto the piece.
        tooth->localRotation(std::exchange(degrees, degrees - 3));
    };
    wait(0.6f);
    EXPECT_THAT(probe->touched, testing::Contains(piece->object()));
    EXPECT_LT(piece->velocity().y, -1);
    // Three degrees in each step, positive in the world because of the mirroring.
    EXPECT_NEAR(tooth->get<RigidBody>()->angularVelocity(), 3 / Time::physicsStep, 0.1f);

    probe->onStep = nullptr;
    tooth->position({2, 0.8f, 0});
    frames(2);
    EXPECT_TRUE(occupied({2, 0.8f}));
    EXPECT_EQ(bystander->velocity(), Vec2(0));
}

TEST_F(PhysicsTest, BothSidesHearOfAContactOnceAndMayDestroyEachOther) {
    SceneObject* floor = ground();
    RigidBody* resting = ball({-3, 1});
    const Ref<RigidBody> doomed = ball({3, 2});
    auto* floorProbe = floor->add<Probe>();
    auto* ballProbe = resting->object()->add<Probe>();
    // Disables and destroys the other side from within the contact callback, the hardest moment
    // for the physics to lose a body.
    floorProbe->onTouch = [&](Collider* other) {
        if (other->body() == doomed) {
            other->enabled(false);
            doomed->object()->destroy();
        }
    };
    wait(2);
    EXPECT_THAT(ballProbe->touched, ElementsAre(floor));
    // One contact for each ball. The resting one lies there for most of the two seconds without
    // being reported again.
    EXPECT_EQ(floorProbe->touched.size(), 2u);
    EXPECT_FALSE(doomed);
    EXPECT_NEAR(where(resting).y, 0.25f, 0.02f);

    // The top is now at -10, so the ball of radius 0.25 comes to rest at -9.75.
    floor->position({0, -10.5f, 0});
    wait(3);
    EXPECT_NEAR(where(resting).y, -9.75f, 0.02f) << "a sleeping body wakes when its ground is taken away";
}

TEST_F(PhysicsTest, TriggersAndIgnoredLayersLetBodiesThroughAndQueriesFilterByLayer) {
    SceneObject* trigger = spawn(R"({"layer": 14, "BoxCollider": {"size": [4, 1], "trigger": true}})");
    // The ball names no layer and is let through, as it is in layer 0.
    spawn(R"({"layer": 20, "position": [0, -2], "BoxCollider": {"size": [4, 1], "ignoreLayers": [0]}})");
    RigidBody* body = ball({0, 1});

    EXPECT_THAT(Physics::overlapCircle({0, 0.7f}, 0.3f, 1u << 14), ElementsAre(trigger->get<Collider>()));
    EXPECT_EQ(Physics::overlapCircle({0, 0.7f}, 0.3f).size(), 2u);
    // The corner (2, 0.5) is about 0.354 from the centre, more than the radius of 0.3.
    EXPECT_THAT(Physics::overlapCircle({2.25f, 0.75f}, 0.3f), IsEmpty()) << "only the bounds meet at the corner";
    wait(1.5f);
    EXPECT_LT(where(body).y, -5);
}

TEST_F(PhysicsTest, CollidersFollowScaleMirrorAndSize) {
    SceneObject* holder = spawn(R"({"children": [{"name": "Wedge", "position": [1, 0], "rotation": 90,
        "PolygonCollider": {"points": [[0, 0], [1, 0], [0, 0.5]]}}]})");
    // Turned and shifted, the wedge has its corners at (1, 0), (1, 1) and (0.5, 0). At x = 0.9 it
    // reaches up to 0.8.
    EXPECT_TRUE(occupied({0.9f, 0.7f}));

    holder->localScale({-2, 2, 1});
    frames();
    EXPECT_FALSE(occupied({0.9f, 0.7f}));
    // The same point of the wedge as before, mirrored and doubled from (0.9, 0.7).
    EXPECT_TRUE(occupied({-1.8f, 1.4f}));
    EXPECT_FALSE(occupied({-2.2f, 0.2f}));

    // Flattened to no width, the wedge has no area left to build a shape from and must simply not
    // be found.
    holder->localScale({0, 2, 1});
    frames();
    EXPECT_THAT(Physics::overlapCircle({0, 0}, 5), IsEmpty());

    RigidBody* body = ball({0, 0}, 0);
    body->object()->bind<CircleCollider>("Collider")->radius(0.5f);
    body->object()->localScale(Vec3(2));
    frames();
    EXPECT_TRUE(occupied({0.95f, 0}));
    body->addForce({100, 0});
    frames(3);
    // The frames hold several steps, but the force acts in the first alone: 100 * 0.02 = 2.
    EXPECT_NEAR(body->velocity().x, 100 * Time::physicsStep, 1e-4f) << "its mass stays 1, and a force lasts one step";

    spawn(R"({"name": "Sliver", "PolygonCollider": {"points": [[0, 0], [1, 0]]}})");
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("Sliver")));
}

TEST_F(PhysicsTest, AParkedBodyStaysPutAndComesBackWhereItIsPlaced) {
    RigidBody* body = ball({0, 0});
    auto* collider = body->object()->bind<Collider>("Collider");
    wait(0.5f);
    collider->enabled(false);
    body->kinematic(true);
    body->object()->position(Vec3(1000));
    wait(0.5f);
    // Compared exactly: a parked body must not drift even by a rounding error, nor keep falling.
    EXPECT_EQ(where(body), Vec3(1000));
    EXPECT_FALSE(occupied({1000, 1000}));

    body->object()->position({2, 5, 0});
    body->kinematic(false);
    collider->enabled(true);
    // Sets both components, so nothing remains of the earlier fall and the drop starts from rest:
    // 5 - 9.81 / 2 = 0.095 after a second.
    body->velocity({1, 0});
    wait(1);
    EXPECT_NEAR(where(body).x, 3, 0.03f);
    EXPECT_NEAR(where(body).y, 5 - 9.81f / 2, 0.15f);
}

TEST_F(PhysicsTest, APileFallsTheSameWayTwice) {
    const auto run = [this] {
        ground();
        std::vector<RigidBody*> balls;
        // Neighbours are about 0.42 apart but 0.5 wide, so they start overlapped and the solver
        // has many contacts to settle, where any dependence on order would show.
        for (int i = 0; i < 40; ++i)
            balls.push_back(ball({0.13f * static_cast<float>(i % 7), 0.4f * static_cast<float>(i)}));
        wait(1);
        // Takes a ball out of the pile halfway, so that removing contacts has to be repeatable
        // too.
        balls[3]->object()->active(false);
        wait(1);
        std::vector<Vec3> places;
        std::ranges::transform(balls, std::back_inserter(places), where);
        return places;
    };
    const std::vector<Vec3> first = run();
    restart();
    // Exact equality of floats. Places are copied out of the first run because its bodies do not
    // survive the restart.
    EXPECT_EQ(run(), first);
}

} // namespace
} // namespace scrapline
