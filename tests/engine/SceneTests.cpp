/*
 * Checks the life of scene objects by letting a small component write down its hooks and comparing
 * that list with the expected order. Tests spawn JSON or create objects, advance the engine by
 * frames, then call takeTrace(), which hands over what was noted and empties the list, so the next
 * check sees only what came after. The list is one global shared by the probes, and it is cleared
 * when a test configures its engine. Later tests cover rectangles, embedded templates and the
 * reporting of broken descriptions.
 */
#include "engine/animation/Tween.h"
#include "engine/core/Streams.h"
#include "engine/core/Time.h"
#include "engine/scene/Description.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace scrapline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Global, because hooks may still write to it while their object is being destroyed.
std::vector<std::string> trace;

/// Writes its hooks down as "object:hook".
class Probe : public Component {
public:
    enum class Mood { Calm, Wild };

    // The names given here are the members a template may use. Their order is also the order in
    // which a stored component is written, which the embedding test compares as text.
    void describe(Description& description) override {
        Component::describe(description);
        description.field("number", number);
        description.field("mood", mood, {"Calm", "Wild"});
        description.field("tints", tints);
        description.field("peer", peer);
        description.field("done", done);
        // Lets events and World::sendMessage call the probe by name; without an argument the note
        // is just "say".
        description.method("Say", [this](const std::string& text) { note("say" + text); });
    }
    // Adding the peer's number proves that references and fields were already filled in when the
    // hook ran.
    void OnCreate() override { note(peer ? "create" + std::to_string(peer->number) : "create"); }
    void OnEnable() override { note("enable"); }
    void OnFirstFrame() override { note("first"); }
    void OnPhysicsStep() override { note("step"); }
    void OnFrame() override { note("frame"); }
    void OnAfterFrame() override { note("after"); }
    void OnDisable() override { note("disable"); }
    void OnDestroy() override { note("destroy"); }
    void OnApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { note("quit"); }

    void note(const std::string& what) const { trace.push_back(object()->name() + ":" + what); }
    // Never finishes by itself; it ends with the probe that runs it. The first note is written as
    // soon as the routine starts, the next ones at the ends of frames.
    Routine count() {
        for (int i = 0;; ++i) {
            note("routine" + std::to_string(i));
            co_await Wait::endOfFrame;
        }
    }

    int number = 0;
    Mood mood = Mood::Calm;
    std::vector<Color> tints;
    Ref<Probe> peer;
    Event<> done;
};

class Scene : public EngineTest {
protected:
    void configure(EngineSettings& settings) override {
        settings.components.add<Probe>("Probe");
        trace.clear();
    }
    static std::vector<std::string> takeTrace() { return std::exchange(trace, {}); }
    // Drops the notes of creating and enabling, so that a test's trace begins with what the test
    // does.
    static Probe* probe(const std::string& name) {
        Probe* added = SceneObject::create(name)->add<Probe>();
        takeTrace();
        return added;
    }
};

TEST_F(Scene, BuildsATemplateWholeAndCreatesChildrenFirst) {
    // The child is created before its parent, yet it already reads the parent's 7: the fields of
    // the whole tree are set before the first hook runs. The inactive object stays silent until it
    // is activated, and is created only once.
    SceneObject* root = spawn(R"({"name": "Root", "Probe": {"number": 7}, "children": [
        {"name": "Child", "Probe": {"peer": ".."}}, {"name": "Later", "active": false, "Probe": {}}]})");
    EXPECT_THAT(takeTrace(), ElementsAre("Child:create7", "Child:enable", "Root(Clone):create", "Root(Clone):enable"));

    root->find("Later")->active(true);
    root->find("Later")->active(false);
    root->find("Later")->active(true);
    EXPECT_THAT(takeTrace(), ElementsAre("Later:create", "Later:enable", "Later:disable", "Later:enable"));
}

TEST_F(Scene, RunsAFrameInOrder) {
    Probe* a = probe("A");
    a->startRoutine(a->count());
    Timers::once(a, 0, [a] { a->note("timer"); });
    Tween::run(a, 0.01f, [a](float) { a->note("tween"); });
    // The frame's 0.045 seconds hold two physics steps. Even a timer of 0 seconds waits for its
    // place in the frame, and the tween is over within it, so both are noted once.
    engine->frame(0.045f, [a] { a->note("draw"); });
    EXPECT_THAT(takeTrace(), ElementsAre("A:routine0", "A:first", "A:step", "A:step", "A:frame", "A:timer", "A:tween",
                                         "A:after", "A:draw", "A:routine1"));

    Time::timeScale(2);
    engine->frame(0.04f);
    // At double speed 0.04 seconds count as 0.08. Four steps fit a step of 0.02, with the 0.005
    // left over from the first frame carried along.
    EXPECT_EQ(std::ranges::count(takeTrace(), "A:step"), 4);
}

TEST_F(Scene, ADestroyedObjectGoesQuietAtTheEndOfTheFrame) {
    const Ref<Probe> a = probe("A");
    const Ref<SceneObject> child = SceneObject::create("Child", a->object());
    int calls = 0;
    Event<> event;
    event.add(a, [&] { ++calls; });
    Timers::everyFrame(a, [&] { ++calls; });
    Tween::run(a, 10, [&](float) { ++calls; });
    a->startRoutine(a->count());
    frames();

    a->object()->destroy();
    // Destroying is put off: the reference holds and OnFrame still runs once more, before the
    // hooks for disabling and destroying.
    ASSERT_TRUE(a);
    takeTrace();
    frames();
    EXPECT_THAT(takeTrace(), testing::IsSupersetOf({"A:frame", "A:disable", "A:destroy"}));
    EXPECT_FALSE(a);
    EXPECT_FALSE(child);

    // The last frame may still have counted, so start again from zero. Event, timer, tween and
    // routine were all tied to the probe and must now be silent without having been removed by
    // hand.
    calls = 0;
    frames(3);
    event.invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(takeTrace(), IsEmpty());
}

TEST_F(Scene, TimersKeepTheirPeriodAndCanBeEnded) {
    std::vector<std::int64_t> ticks;
    DisposableGroup group;
    group.add(Timers::interval(nullptr, 0.5f, [&] { ticks.push_back(Time::frameCount()); }));
    frames(50);
    group.dispose();
    frames(50);
    // Frames last a thirtieth of a second, so half a second is 15 of them. Without dispose() the
    // second run would have added 60, 75 and 90.
    EXPECT_THAT(ticks, ElementsAre(15, 30, 45));
}

TEST_F(Scene, AHeldSceneWaitsAndKeptObjectsSurviveIt) {
    writeResource("Scenes/Settings.json", R"({"scenes": ["One", "Two"], "sortingLayers": ["Default"]})");
    writeResource("One.json", R"({"children": [{"name": "Kept"}, {"name": "Dropped"}]})");
    writeResource("Two.json", R"({"children": [{"name": "New", "Probe": {}}]})");
    // The engine has to start anew to pick up the scene list just written; scene index 1 is then
    // "Two".
    restart();
    engine->loadFirstScene();
    World::find("Kept")->keepAcrossScenes();

    const std::shared_ptr<SceneLoad> load = World::loadSceneAsync(1);
    load->allowActivation = false;
    frames(3);
    // A load that may not activate halts at 0.9, and the old scene stays until it is allowed to go
    // on.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(World::find("New"));

    load->allowActivation = true;
    frames();
    EXPECT_TRUE(World::find("Kept"));
    EXPECT_FALSE(World::find("Dropped"));
    World::sendMessage("New", "Say", "Hello");
    EXPECT_THAT(takeTrace(), ElementsAre("New:create", "New:enable", "New:sayHello"));
}

TEST_F(Scene, AQuitWhilePausedResumesFirst) {
    probe("A");
    // Resuming a running engine and pausing it twice must leave no extra notes; only real changes
    // reach the component.
    engine->resume();
    engine->pause();
    engine->pause();
    EXPECT_TRUE(engine->quit());
    EXPECT_THAT(takeTrace(), ElementsAre("A:pause", "A:resume", "A:quit"));
}

TEST_F(Scene, RectanglesFollowTheirAnchorsThroughScaleAndTurn) {
    SceneObject* frame = spawn(R"({"size": [200, 100], "position": [10, 0], "scale": 2, "children": [
        {"name": "Inset", "anchor": "stretch", "margins": [10, 5, 30, 15]},
        {"name": "Corner", "anchor": "topRight", "pivot": [1, 1], "position": [-4, -6], "size": [20, 10]}]})");
    SceneObject* corner = frame->find("Corner");
    // Margins are taken off both sides: 200 - 10 - 30 = 160 and 100 - 5 - 15 = 80. The scale does
    // not enter into rect().
    EXPECT_EQ(frame->find("Inset")->rect().size(), Vec2(160, 80));
    // The corner's anchor is at (100, 50) from the centre; with its offset that is (96, 44),
    // doubled (192, 88), plus the frame's 10.
    EXPECT_EQ(corner->position(), Vec3(202, 88, 0));

    frame->sizeDelta({300, 100});
    frame->localRotation(90);
    EXPECT_EQ(frame->find("Inset")->rect().size(), Vec2(260, 80));
    // The wider frame gives (146, 44), doubled (292, 88), turned by 90 degrees (-88, 292), plus 10
    // again.
    EXPECT_LT(distance(corner->position(), Vec3(-78, 292, 0)), 1e-3f);

    corner->setParent(nullptr, true);
    // Leaving the parent keeps the place, scale and turn in the world. The lower left corner is
    // (-20, -10) from the pivot, which doubled and turned becomes (20, -40).
    EXPECT_LT(distance(corner->worldCorners()[0], Vec2(-58, 252)), 1e-3f);
}

TEST_F(Scene, EmbeddingLaysChangesOverTheOriginal) {
    Template::define("Widget", R"({"size": [10, 10], "Probe": {"number": 1, "mood": "Wild"}, "children": [
        {"name": "Body", "children": [{"name": "Label", "Probe": {"number": 2}}, {"name": "Icon"}]}]})");
    // Members given here replace those of the widget, null removes an object, and what is not
    // mentioned, such as the mood, stays. The event's target uses the new name "Title", so paths
    // are looked up after the overrides have been applied.
    SceneObject* root = spawn(R"({"children": [{"name": "Mine", "embed": "Widget", "size": [30, 30],
        "Probe": {"number": 5, "done": [{"target": "Body/Title", "method": "Say"}]},
        "overrides": {"Body/Icon": null, "Body/Label": {"name": "Title", "Probe": {"tints": ["FF000080"], "peer": "../.."}}},
        "children": [{"name": "Extra"}]}]})");

    const Probe* mine = root->bind<Probe>("Mine");
    EXPECT_EQ(mine->number, 5);
    EXPECT_EQ(mine->mood, Probe::Mood::Wild);
    EXPECT_EQ(mine->object()->sizeDelta(), Vec2(30));
    EXPECT_FALSE(root->find("Mine/Body/Icon"));
    // Added children come after the embedded ones, here behind "Body".
    EXPECT_EQ(root->find("Mine/Extra")->siblingIndex(), 1);
    takeTrace();
    mine->done.invoke();
    EXPECT_THAT(takeTrace(), ElementsAre("Title:say"));

    auto* title = root->bind<Probe>("Mine/Body/Title");
    StoreContext context(title->object());
    EXPECT_EQ(Stored<Component>::store(*title, context).dump(),
              R"({"enabled":true,"number":2,"mood":"Calm","tints":["FF000080"],"peer":"./../..","done":[]})");
    // The changes belong to the embedding object; a fresh widget still has its label under the old
    // name and number.
    EXPECT_EQ(Template::load("Widget")->instantiate()->bind<Probe>("Body/Label")->number, 2);
}

TEST_F(Scene, ABrokenTemplateNamesItsFileAndThePathInside) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("Nonsense": {})", "Nonsense"},
        {R"("Probe": {"numbr": 1})", "numbr"},
        {R"("Probe": {"number": "one"})", "number"},
        {R"("Probe": {"mood": "Sad"})", "Calm, Wild"},
        {R"("Probe": {"peer": "Nobody"})", "Nobody"},
        {R"("Probe": {"done": [{"method": "Shout"}]})", "Shout"},
        {R"("Image": {"sprite": "Sprites/none"})", "Sprites/none"},
        {R"("anchor": "middle")", "anchor"},
        {R"("overrides": {"Gone": {}})", "Gone"},
    };
    int count = 0;
    for (const auto& [members, culprit] : cases) {
        // A name of its own for each case keeps the templates apart and shows up in the message.
        const std::string path = "Broken" + std::to_string(++count);
        const std::string json = R"({"children": [{"name": "A", "children": [{"name": "B", )" + members + "}]}]}";
        // A mistake costs only the faulty member: the object is still built, and exactly one
        // problem names file, path and culprit.
        EXPECT_TRUE(Template::define(path, json)->instantiate()->find("A/B"));
        EXPECT_THAT(log.takeProblems(),
                    ElementsAre(AllOf(HasSubstr(path + ".json"), HasSubstr("A/B"), HasSubstr(culprit))));
    }

    writeResource("Circle.json", R"({"children": [{"name": "Again", "embed": "Circle"}]})");
    writeResource("Cut.json", R"({"children": [)");
    Template::load("Circle")->instantiate();
    EXPECT_THAT(log.takeProblems(), testing::Contains(HasSubstr("Circle.json: embeds itself")));
    // Text that cannot be parsed gives no template at all, unlike the cases above.
    EXPECT_FALSE(Template::load("Cut"));
    EXPECT_THAT(log.takeProblems(), testing::Contains(AllOf(HasSubstr("Cut.json"), HasSubstr("line 1"))));
}

TEST_F(Scene, BindingWhatIsMissingReportsItAndGivesAHarmlessStandIn) {
    SceneObject* root = Template::define("Panel", R"({"children": [{"name": "Bare"}]})")->instantiate();
    root->bind<Probe>("Bare")->number = 1;
    root->bind<Probe>("Absent/Deep")->object()->active(true);
    frames();
    EXPECT_THAT(log.takeProblems(), ElementsAre(AllOf(HasSubstr("Panel.json"), HasSubstr("Bare"), HasSubstr("Probe")),
                                                AllOf(HasSubstr("Panel.json"), HasSubstr("Absent/Deep"))));
    EXPECT_THAT(takeTrace(), IsEmpty());
    EXPECT_EQ(root->childCount(), 1);
}

} // namespace
} // namespace scrapline
