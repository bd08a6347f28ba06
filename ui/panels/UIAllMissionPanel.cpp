/*
 * Runs the quest board: it switches between three pages and handles the offer of extra diamonds
 * laid over them. OpenUpdatePanelInfo writes the tab captions and then opens a page; a tab press
 * goes straight to OpenPanel, which opens the chosen page, closes the others and marks the button.
 * The offer arrives through the OpenMoreDiamondsPanel event and is kept in members until a video's
 * callback pays it.
 */
#include "ui/panels/UIAllMissionPanel.h"

#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "presentation/VerticalOrHorizontalLayoutLight.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/panels/AchievementPanel.h"
#include "ui/panels/DailyCheckInPanel.h"
#include "ui/panels/MissionPanel.h"
#include "ui/panels/QuestKit.h"
#include "ui/panels/ScreenKit.h"
#include "ui/panels/UsageLog.h"

#include <fmt/core.h>

#include <array>

namespace scrapline {
namespace {

constexpr int videoPlacement = 503;
// Indexed by Tab, so the captions must stay in the order of that enum.
constexpr std::array<std::string_view, UIAllMissionPanel::TabCount> tabCaptions{"DailyCheckIn", "QuestBoard",
                                                                                "Achievements"};

std::string tabButtonPath(int tab) {
    return fmt::format("BackGroup/PanelButton/Button_{}", tab);
}

// Maps 0 and 1 to themselves and everything else to LongTerm, so 2, 7 and -1 all open the last
// tab.
int tabOf(int number) {
    return number == UIAllMissionPanel::CheckIn || number == UIAllMissionPanel::Daily ? number
                                                                                      : UIAllMissionPanel::LongTerm;
}

} // namespace

void UIAllMissionPanel::OnCreate() {
    bindButton(this, "BackGroup/CloseButton", [this] { ClosePanel(); });
    for (int tab = 0; tab < TabCount; ++tab)
        bindButton(this, tabButtonPath(tab), [this, tab] {
            playButtonSound();
            OpenPanel(tab);
        });
    // The type is written with its namespace because inside this class the plain name means the
    // member.
    DailyCheckInPanel = bind<scrapline::DailyCheckInPanel>("BackGroup/DailyCheckInPanel");
    MissionPanel = bind<scrapline::MissionPanel>("BackGroup/MissionPanel");
    AchievementPanel = bind<scrapline::AchievementPanel>("BackGroup/AchievementPanel");
    MoreDiamondsPanel = bind("MoreDiamondsPanel");
    MoreDiamondsPanelAnim = MoreDiamondsPanel->bind<Animation>();
    MoreDiamondsText_0 = MoreDiamondsPanel->bind<Text>("BackGroup/MoreDiamondsText_0");
    MoreDiamondsText_1 = MoreDiamondsPanel->bind<Text>("BackGroup/MoreDiamondsText_1");
    MoreText = MoreDiamondsPanel->bind<Text>("BackGroup/MoreButton/MoreText");
    bindButton(this, "MoreDiamondsPanel/BackGroup/MoreButton", [this] { GetMoreDiamonds(); });
    bindButton(this, "MoreDiamondsPanel/BackGroup/CloseButton", [this] { CloseMoreDiamondsPanel(); });

    // All pages start closed; OpenPanel later opens the one that is wanted.
    DailyCheckInPanel->ClosePanel();
    MissionPanel->ClosePanel();
    AchievementPanel->ClosePanel();
    CEventMonitor<CEventObj>::AddKeyEventListener("OpenMoreDiamondsPanel",
                                                  {this, &UIAllMissionPanel::OpenMoreDiamondsPanel});
}

void UIAllMissionPanel::OpenUpdatePanelInfo(int panelType) {
    playButtonSound();
    // Written on each opening, so the captions follow the language in use at that time. The tab
    // number appears twice in the path, as in Button_1/ButtonText_1.
    for (int tab = 0; tab < TabCount; ++tab)
        bind<Text>(fmt::format("{}/ButtonText_{}", tabButtonPath(tab), tab))->text(localized(tabCaptions[tab]));
    OpenPanel(panelType);
}

void UIAllMissionPanel::OpenPanel(int panelType) {
    const int chosen = tabOf(panelType);
    // Generic because the three pages are unrelated types to this code, sharing just the two calls
    // made here.
    const auto show = [chosen](auto& page, Tab tab) {
        if (tab == chosen)
            page->OpenUpdatePanelInfo();
        else
            page->ClosePanel();
    };
    show(DailyCheckInPanel, CheckIn);
    // The layout is rebuilt after the page has been opened and filled, and is left alone while the
    // page is closed.
    if (chosen == CheckIn)
        DailyCheckInPanel->content()->CompleteRebuild(0, 0);
    show(MissionPanel, Daily);
    show(AchievementPanel, LongTerm);
    SetButtonStatus(chosen);
}

void UIAllMissionPanel::SetButtonStatus(int status) {
    for (int tab = 0; tab < TabCount; ++tab) {
        // Callers may pass a raw number here as well; running tabOf on a number that is already a
        // tab changes nothing.
        const bool chosen = tab == tabOf(status);
        // The backgrounds count from 1 and the buttons from 0, so tab 0 pairs Button_bg1 with
        // Button_0.
        bind(fmt::format("BackGroup/PanelButton/Button_bg{}", tab + 1))->active(chosen);
        setGrey(bind<Image>(tabButtonPath(tab)), !chosen);
    }
}

void UIAllMissionPanel::ClosePanel() {
    if (animtions()->isPlaying())
        return;
    playButtonSound();
    PanelManager::instance()->CloseCurrentPanel();
}

void UIAllMissionPanel::OpenMoreDiamondsPanel(std::string_view /*str*/, const CEventObj* COBJ) {
    if (!COBJ)
        return;
    MoreDiamondsPanel->active(true);
    // A clip started inside the hidden board would stay at its first, invisible pose.
    if (MoreDiamondsPanel->activeInScene())
        MoreDiamondsPanelAnim->play("MoreDiamondsPanel_Anim");
    // The offer is copied out of the event because it is paid after the video, when the event
    // object may be gone.
    DiamondsCount = COBJ->DiamondsCount;
    MissionType = COBJ->MissionType;
    // Any mission type other than checkInDouble is logged as a quest.
    TypeKey = MissionType == checkInDouble ? "CheckIn" : "Quest";
    MoreDiamondsText_0->text(localized("MoreDiamondsText_0"));
    MoreDiamondsText_1->text(fmt::format("x {}", DiamondsCount));
    MoreText->text(localized("MoreDiamondsText_1"));
}

void UIAllMissionPanel::GetMoreDiamonds() {
    playButtonSound();
    // Nothing is paid on the press itself. If the callback does not run, the offer stays open with
    // its values unchanged.
    showRewardedVideo(
        this, videoPlacement, [this] { grantMoreDiamonds(); }, MissionType);
}

void UIAllMissionPanel::CloseMoreDiamondsPanel() {
    playButtonSound();
    MoreDiamondsPanel->active(false);
}

void UIAllMissionPanel::DiamondFly() {
    flyDiamonds();
}

void UIAllMissionPanel::grantMoreDiamonds() {
    // The count is paid as it stands, with no factor applied: an offer reading x 20 pays 20 here.
    const auto diamonds = static_cast<float>(DiamondsCount);
    changeDiamonds(diamonds);
    DiamondFly();
    CloseMoreDiamondsPanel();
    SDKSupervisorDemo::GADesignEvent_NoKey(fmt::format("Quest_DoubleCollect:{}", DiamondsCount));
    logDiamondsGained(TypeKey, diamonds);
}

} // namespace scrapline
