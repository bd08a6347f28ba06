/*
 * Tests how panels are opened, stacked and closed. `PanelManager` finds or makes the panel
 * objects, and `WindowSwitch` keeps the current panel and those to go back to. Each `Panel` writes
 * its callbacks into one shared string, so a test can compare their exact order across panels.
 * Closing with animation sets a guard that ignores further animated closes until the clip ends,
 * and several tests step time around that 0.5 s clip.
 */
#include "engine/animation/Animation.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/PanelManager.h"
#include "tests/framework/FrameworkTest.h"

namespace scrapline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using enum OpenPanelType;

// Global because panels are built from templates and have no link to the fixture. It outlives a
// test, so `SetUp` clears it.
std::string calls;

/// Writes down "A+" for `OnEnter`, "A-" for `OnExit` and "A!" for `OnReInit`, and animates out if it has clips.
class Panel : public BaseView {
public:
    void OnEnter() override {
        BaseView::OnEnter();
        calls += object()->name() + "+";
        if (Animation* clips = get<Animation>())
            clips->play("Open");
    }
    void OnExit() override {
        calls += object()->name() + "-";
        // With clips, the base exit is not called here: the panel stays active until the
        // `OnAnimationEnd` event of the close clip. Without clips it is hidden at once.
        if (Animation* clips = get<Animation>())
            clips->play("Close");
        else
            BaseView::OnExit();
    }
    void OnReInit() override { calls += object()->name() + "!"; }
};

class PanelStack : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        calls.clear();
        spawn(R"({"Camera": {}})");
        Template::define("Plain", R"({"anchor": "stretch", "Image": {}, "Button": {}})");
        Template::define("Animated", R"({"embed": "Plain", "Animation": {"playAutomatically": false, "clips": {
            "Open": {"length": 0.2}, "Close": {"length": 0.5, "events": [{"time": 0.5, "function": "OnAnimationEnd"}]}}}})");
        // Asking for the manager makes the root if there is none, so the switch is read only
        // afterwards.
        panels = PanelManager::instance();
        stack = WindowSwitch::instance;
    }
    Panel* open(std::string_view name, OpenPanelType type = Open_NotDisable, std::string_view path = "Plain") {
        return panels->OpenPanel<Panel>(name, path, type);
    }
    std::string top() const { return stack->CurPanel() ? stack->CurPanel()->name : "none"; }
    static std::string takeCalls() { return std::exchange(calls, {}); }

    PanelManager* panels = nullptr;
    WindowSwitch* stack = nullptr;
};

TEST_F(PanelStack, TheRootIsMadeOncePerScene) {
    EXPECT_EQ(PanelManager::instance(), panels);
    const SceneObject* main = open("Main")->object();
    EXPECT_EQ(main, World::find("UI_Canvas/UI/Main"));
    EXPECT_EQ(main->rect().size(), Vec2(1080, 1920));
    EXPECT_EQ(panels->get<Canvas>()->sortingLayer(), "UIObj");

    panels->object()->destroy();
    frames();
    // `panels` and `stack` belonged to the destroyed root, so both are asked for anew, the manager
    // first.
    EXPECT_EQ(PanelManager::instance()->UITransform()->childCount(), 0);
    EXPECT_EQ(WindowSwitch::instance->CurPanel(), nullptr);
}

TEST_F(PanelStack, EachOpeningTypeTreatsTheTopPanelInItsOwnWay) {
    const struct {
        OpenPanelType type;
        const char *opening, *closing, *topAfter;
    } cases[] = {
        {Open_Mul, "A-B+B!", "B-A+A!", "A"},
        {Open_NotDisable, "B+B!", "B-A+A!", "A"},
        {Open_Single, "A-B+B!", "B-", "none"},
        {Open_Single_WithFunction, "B+B!", "B-Main+Main!", "Main"},
    };
    for (const auto& [type, opening, closing, topAfter] : cases) {
        // Empties the stack left by the previous case. The objects stay, which is why three
        // children are enough for all four cases.
        panels->CloseAllPanel();
        open("Main", Open_Mul);
        open("A");
        takeCalls();
        open("B", type);
        EXPECT_EQ(takeCalls(), opening);
        panels->CloseCurrentPanel();
        EXPECT_EQ(takeCalls(), closing);
        EXPECT_EQ(top(), topAfter);
    }
    EXPECT_EQ(panels->UITransform()->childCount(), 3) << "closed panels are kept and found again";
}

TEST_F(PanelStack, TheBackStackHoldsEachOpeningButThatOfTheTopPanel) {
    // The second "Z" is already on top and adds nothing. Below the last X the stack therefore
    // holds Main, BuildFuncPanel, X, Y, Z.
    for (const char* name : {"Main", "BuildFuncPanel", "X", "Y", "Z", "Z", "X"})
        open(name);
    EXPECT_EQ(panels->UITransform()->children().back()->name(), "X");
    // Without a count it goes two panels back: X and Z close, and Y is on top.
    panels->CloseSomePanel();
    EXPECT_EQ(top(), "Y");

    // Drops X from below Y but keeps BuildFuncPanel and Main, so closing two leads to Main.
    // Closing more than remain ends with no panel.
    stack->ClearStack(true);
    EXPECT_EQ(stack->GetPreObj()->name, "BuildFuncPanel");
    stack->CloseSomePanel(2);
    EXPECT_EQ(top(), "Main");
    panels->CloseSomePanel();
    EXPECT_EQ(top(), "none");
}

TEST_F(PanelStack, APanelOpenedToBeDestroyedIsMadeAnewEvenInTheSameFrame) {
    const auto openOnce = [&] {
        return Ref(panels->OpenPanel<Panel>("Once", "Plain", Open_NotDisable, true, nullptr, true));
    };
    open("Main");
    const Ref<Panel> first = openOnce();
    panels->CloseCurrentPanel();
    // No frame has passed since the close, so the old object must not be found by name and reused.
    // `first` turns false once the destruction is carried out.
    const Ref<Panel> second = openOnce();
    frames();
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);

    open("Over");
    second->DestroySelf();
    frames();
    panels->CloseCurrentPanel();
    EXPECT_EQ(top(), "none") << "the name below is no longer a panel's";
}

TEST_F(PanelStack, MissingTemplatesPanelsWithoutAViewAndPreparedPanels) {
    open("Main");
    EXPECT_EQ(open("Lost", Open_Mul, "Nowhere"), nullptr);
    EXPECT_THAT(log.takeProblems(), Contains(HasSubstr("Nowhere")));

    const SceneObject* bare = SceneObject::create("Bare", panels->UITransform());
    // An object of that name already stands under the root, so the template is not needed. Null
    // means only that it has no `Panel` view; it is on top all the same.
    EXPECT_EQ(open("Bare", Open_NotDisable, "Nowhere"), nullptr);
    EXPECT_EQ(top(), "Bare");
    panels->CloseCurrentPanelWithAnim();
    EXPECT_FALSE(bare->active());

    takeCalls();
    stack->PerOpenWindow<Panel>("Early", "Plain", Open_NotDisable, nullptr, false);
    // Preparing a panel enters and exits it, enters Main again and re-initialises the new panel
    // last, while Main stays on top.
    EXPECT_EQ(takeCalls(), "Early+Early-Main+Main!Early!");
    EXPECT_EQ(top(), "Main");
}

TEST_F(PanelStack, AnAnimatedCloseShutsOutOthersUntilItsClipEnds) {
    open("Main");
    open("A", Open_NotDisable, "Animated");
    const Panel* b = open("B", Open_NotDisable, "Animated");
    panels->CloseCurrentPanelWithAnim();
    wait(0.3f);
    // 0.3 s into B's clip the guard still holds, so A is not closed. By 0.6 s the clip has ended
    // and the next close works.
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "A");
    EXPECT_TRUE(b->object()->active());

    wait(0.3f);
    EXPECT_FALSE(b->object()->active());
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "Main");
}

TEST_F(PanelStack, APanelOpenedDuringAnotherOnesCloseClipClosesAsAsked) {
    open("Main");
    open("A", Open_NotDisable, "Animated");
    panels->CloseCurrentPanelWithAnim();
    wait(0.2f);
    const Panel* event = open("Event", Open_NotDisable, "Animated");
    // The guard belongs to A's clip, not to Event, so this close goes through and starts Event's
    // own clip.
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "Main");
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "Main") << "a second close during the clip still closes nothing more";

    // The first clip's end leaves the second one's guard in place.
    wait(0.35f);
    // 0.55 s after A's close its clip has ended, but Event's began at 0.2 s and runs until 0.7 s.
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "Main");
    EXPECT_TRUE(event->object()->active());
    wait(0.3f);
    EXPECT_FALSE(event->object()->active());
}

TEST_F(PanelStack, TheGuardIsNeverLeftSet) {
    // With no panel open there is no clip whose end could release the guard, so it must not be
    // set.
    panels->CloseCurrentPanelWithAnim();
    open("Main");
    open("Below");
    open("NoClip");
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "Below");
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "Main") << "a panel without a close clip is hidden at once, and holds back nothing";

    const Panel* dialog = open("Dialog", Open_NotDisable, "Animated");
    panels->CloseCurrentPanelWithAnim();
    wait(0.2f);
    // Found by name, so the existing animated panel returns, whatever the default template path
    // says. Its interrupted close clip must not hide it later.
    open("Dialog");
    wait(1);
    EXPECT_TRUE(dialog->object()->active());
    open("Main");
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "Dialog") << "a close clip cut short by opening holds back nothing";
    panels->CloseCurrentPanelWithAnim();
    EXPECT_EQ(top(), "Main");
}

TEST_F(PanelStack, AClosingPanelSwallowsPressesUntilItIsOpenedAgain) {
    std::vector<std::string> clicks;
    // A braced list is evaluated from left to right, so Main is opened first and Pay lies over it.
    for (const Panel* panel : {open("Main"), open("Pay", Open_NotDisable, "Animated")})
        panel->get<Button>()->onClick.add(panel, [&, panel] {
            clicks.push_back(panel->object()->name());
            panels->CloseCurrentPanel();
        });
    const Vec2 middle{270, 480};
    tap(middle);
    // Falls within Pay's close clip: neither Pay nor Main beneath it gets the press.
    tap(middle);
    EXPECT_THAT(clicks, ElementsAre("Pay"));

    open("Pay");
    press(middle);
    panels->CloseCurrentPanelWithAnim();
    release();
    EXPECT_THAT(clicks, ElementsAre("Pay")) << "nor does a press that began before the close";

    open("Pay");
    tap(middle);
    // Outlasts the 0.5 s clip, after which the press reaches Main.
    wait(0.6f);
    tap(middle);
    EXPECT_THAT(clicks, ElementsAre("Pay", "Pay", "Main"));
}

} // namespace
} // namespace scrapline
