#include "data/GameDataUtils.h"
#include "engine/core/Time.h"
#include "engine/platform/Java.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Pointer.h"
#include "tests/support/ServicesTest.h"

#include <fmt/core.h>

namespace scrapline {
namespace {

using Data = GameDataUtils;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

constexpr std::int64_t day = 86400;

// Adds shorthands for adverts, analytics and relaunches at a chosen time. `paid` counts how often
// the callback `pay` ran.
class Services : public ServicesTest {
protected:
    // Takes the members without their braces and sends them straight to the supervisor's object,
    // so the effect can be checked without running a frame.
    static void receive(std::string_view members) {
        World::sendMessage(SDKSupervisor::objectName, "ReceiveMessage",
                           fmt::format(R"({{"function":"receivedAdMsg",{}}})", members));
    }

    static void ownThreeVehicles() {
        for (int i = 0; i < 3; ++i)
            Data::_ballOptionData[i].IsUpgrades = true;
    }

    /// The design events since the last call.
    std::vector<std::string> events() {
        // Reading takes all notes out of the log, including those that are no design events.
        constexpr std::string_view prefix = "analytics: event ";
        std::vector<std::string> found;
        for (const std::string& line : log.takeNotes())
            if (line.starts_with(prefix))
                found.push_back(line.substr(prefix.size()));
        return found;
    }

    // Counts from local midnight of 2 March 2026, the fixture's first day; a negative number goes
    // back before it. The notes are cleared after the clock is set and before the relaunch, so
    // that what is read next comes from the new run.
    void relaunchAt(std::int64_t secondsAfterFirstMidnight) {
        now.milliseconds = DateTime::fromLocal({2026, 3, 2}).milliseconds + secondsAfterFirstMidnight * 1000;
        log.takeNotes();
        relaunch();
    }

    int paid = 0;
    const Callback pay = [this] { ++paid; };
};

// One frame is enough for the video to be played and paid. After that there's none for five
// seconds: still none at 4.8 s, one again at 5.1 s. A relaunch doesn't wait out that gap.
TEST_F(Services, AnInstantVideoPaysBeforeTheNextFrameAndIsReadyAgainAfterFiveSeconds) {
    launch();
    frames();
    ASSERT_TRUE(services().HasVideoADS());
    services().ShowADS(AdType::RewardedVideo, 20, pay, services().log2TTFixedADS("", "", true));
    EXPECT_THAT(android->takeSent(), ElementsAre(Pair("cc", R"({"adType":2,"adPlace":20,"eventJsonStr":{}})")));
    EXPECT_TRUE(services().ADSPlaying());
    frames();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Data::WachADSNum, 1);
    EXPECT_FALSE(services().ADSPlaying());
    wait(4.8f);
    EXPECT_FALSE(services().HasVideoADS());
    wait(0.3f);
    EXPECT_TRUE(services().HasVideoADS());
    EXPECT_FALSE(services().HasBanner() || services().HasScreenADS());

    relaunch();
    frames();
    EXPECT_TRUE(services().HasVideoADS()) << "a new run is told again";
    android->ads(DesktopAndroid::Ads::None);
    frames();
    EXPECT_FALSE(services().HasVideoADS());
}

TEST_F(Services, OnTheDesktopAVideoCoversThePausedGameForItsLengthAndPaysOnlyWhenWatchedToTheEnd) {
    android->ads(DesktopAndroid::Ads::Watch);
    launch();
    frames();
    android->takeSent();
    // Starts a video and checks that the game is told to pause: `cc` asks for the advert and `ii`
    // reports the pause, in that order.
    const auto play = [this] {
        services().ShowADS(AdType::RewardedVideo, 20, pay);
        frames();
        EXPECT_THAT(android->takeSent(), ElementsAre(Pair("cc", R"({"adType":2,"adPlace":20})"), Pair("ii", "")))
            << "the game is paused as the video comes up";
        EXPECT_TRUE(services().ADSPlaying());
        EXPECT_EQ(android->screen(), android->video());
        return android->video();
    };
    // Checks the return to the game, which sends `jj`. The argument is the number of payments
    // there must be by then.
    const auto ended = [this](int paidBefore) {
        EXPECT_THAT(android->takeSent(), ElementsAre(Pair("jj", ""))) << "resumed and focused";
        EXPECT_FALSE(android->video());
        EXPECT_FALSE(services().ADSPlaying());
        EXPECT_EQ(paid, paidBefore);
    };

    const std::shared_ptr<DesktopVideo> video = play();
    ASSERT_TRUE(video);
    EXPECT_EQ(video->secondsLeft(), 30);
    const std::int64_t frame = Time::frameCount();
    wait(10);
    EXPECT_EQ(video->secondsLeft(), 20);
    EXPECT_EQ(Time::frameCount(), frame) << "no game frame runs under the video";
    engine->pause();
    engine->resume();
    EXPECT_THAT(android->takeSent(), IsEmpty()) << "the window's focus coming back leaves the game paused under it";
    // Presses in the middle of the screen and releases on the close control. Only a press that
    // also began on the control may close the video.
    Pointer::current().moveTo(Vec2(Device::screenWidth(), Device::screenHeight()) / 2.f);
    Pointer::current().press();
    frames();
    Pointer::current().moveTo(DesktopVideo::closeControl().center());
    Pointer::current().release();
    // About 0.2 s are left at this point and show as 1, so the seconds are rounded up.
    wait(19.8f);
    EXPECT_EQ(video->secondsLeft(), 1) << "a press that began beside the close control does not close it";
    EXPECT_THAT(android->takeSent(), IsEmpty());
    EXPECT_EQ(paid, 0);
    wait(0.3f);
    ended(1);
    EXPECT_EQ(Data::WachADSNum, 1);
    EXPECT_GT(Time::frameCount(), frame);

    // Closing the second video after five of its thirty seconds resumes the game as well, but both
    // counters stay at 1.
    ASSERT_TRUE(play());
    wait(5);
    Pointer::current().moveTo(DesktopVideo::closeControl().center());
    Pointer::current().press();
    frames();
    Pointer::current().release();
    frames();
    ended(1);
    EXPECT_EQ(Data::WachADSNum, 1);
}

// The video's callback outlives the closing of the video and waits for a message with `reward` 1.
// Being closed, being refused the reward or the end of an interstitial must not use it up, and a
// repeated reward must not pay again. An interstitial pays its own callback when it closes, also
// just once, and doesn't count in `WachADSNum`.
TEST_F(Services, ACallbackRunsAtMostOnceAndOnlyForItsOwnAdvert) {
    android->ads(DesktopAndroid::Ads::Skip);
    launch();
    // Interstitials are held back until three vehicles are owned.
    ownThreeVehicles();
    services().ShowADS(AdType::RewardedVideo, 8, pay);
    receive(R"("msgType":1,"reward":0)");
    receive(R"("msgType":2,"adType":2,"adPlayStatus":1)");
    EXPECT_TRUE(services().ADSPlaying());
    frames();
    EXPECT_FALSE(services().ADSPlaying());

    receive(R"("msgType":0,"adType":1,"hasAd":1)");
    services().ShowADS(AdType::Interstitial, 3);
    receive(R"("msgType":2,"adType":1,"adPlayStatus":0)");
    EXPECT_EQ(paid, 0) << "neither closing the video nor an interstitial's end pays it";

    receive(R"("msgType":1,"reward":1)");
    receive(R"("msgType":1,"reward":1)");
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(Data::WachADSNum, 1);

    receive(R"("msgType":0,"adType":1,"hasAd":1)");
    services().ShowADS(AdType::Interstitial, 3, pay);
    receive(R"("msgType":2,"adType":1,"adPlayStatus":0)");
    receive(R"("msgType":2,"adType":1,"adPlayStatus":0)");
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(Data::WachADSNum, 1);
}

TEST_F(Services, TheBridgeLogsAndIgnoresWhatItCannotRoute) {
    launch();
    AndroidSDKMsgHandler& bridge = *services()._androidSDKMsgHandler;
    // The name is taken already, so the first handler must stay. The `FAIL` would show a
    // replacement, and the banner at the end shows that the first one still gets its messages.
    bridge.DeployReceiveFunc("receivedAdMsg", [](const Json&) { FAIL(); });
    bridge.DeployReceiveFunc("empty", {});
    bridge.DeployFunc("unknown", {});
    // The last text leaves out `msgType` and `adType` and still counts as news of a banner.
    for (const char* text : {R"({"function":"nothing"})", "[1]", "{", R"({"function":"receivedAdMsg","hasAd":1})"})
        android->deliver(text);
    frames();
    EXPECT_THAT(log.takeProblems(),
                ElementsAre("-------------------  receivedAdMsg  配置方法已存在 -------------------",
                            "-------------------  empty  配置方法的回调不能为空 -------------------",
                            HasSubstr("unknown"),
                            R"(-------------------  没有配置 该方法的回调  {"function":"nothing"} Funcname nothing )"
                            "_funcCollection 1 -------------------",
                            HasSubstr("no JSON object"), HasSubstr("no JSON object")));
    EXPECT_TRUE(services().HasBanner());
}

// Control characters from outside are written as escapes, so a message can't begin a log line of
// its own. The first text carries its newline and null as JSON escapes that the parser decodes;
// the second has a real newline between its tokens.
TEST_F(Services, TextFromTheAndroidSideStaysOnItsLineOfTheLog) {
    launch();
    android->deliver(R"({"function":"forged\nerror: a forged line\u0000cut off"})");
    android->deliver("{\n\"function\":\"nothing\"}");
    android->deliver("no\x1B[2J JSON\nerror: forged");
    Java::post({"Nobody\nerror: forged", "Say\r", ""});
    frames(2);
    const auto problems = log.takeProblems();
    EXPECT_THAT(problems,
                testing::UnorderedElementsAre(HasSubstr(R"(forged\nerror: a forged line\u0000cut off)"),
                                              HasSubstr(R"({\n")"), HasSubstr(R"(no\u001B[2J JSON\nerror: forged)"),
                                              HasSubstr(R"("Nobody\nerror: forged" takes the message "Say\r")")));
    // The cast keeps the bytes of non-ASCII text, which are negative where `char` is signed, from
    // counting as control characters.
    for (const std::string& line : problems)
        EXPECT_TRUE(std::ranges::none_of(line, [](char c) { return static_cast<unsigned char>(c) < ' '; })) << line;
}

// With no Java side the calls do nothing or return 0, and the game's data is loaded all the same.
TEST_F(Services, StartWithoutAnAndroidSide) {
    java = nullptr;
    relaunch();
    services().Shark();
    engine->pause();
    EXPECT_EQ(services().GetNotchHeight(), 0);
    EXPECT_EQ(Data::_currentMoney, 200000);
    EXPECT_THAT(log.takeProblems(), SizeIs(2));
}

TEST_F(Services, MessagesToTheAndroidSide) {
    launch();
    services().FBDataLevel(4);
    services().FBDataTrutorial(1);
    services().Shark();
    // The setting silences the second vibration, so just one `vibrator` is expected.
    Data::ShockActive = false;
    services().Shark();
    engine->pause();
    engine->resume();
    ownThreeVehicles();
    Data::IsinGuidance = false;
    relaunch();
    EXPECT_THAT(android->takeSent(),
                ElementsAre(Pair("hh", R"({"type":"level","level":"4"})"),
                            Pair("hh", R"({"type":"trutorial","success":1})"), Pair("vibrator", ""), Pair("ii", ""),
                            Pair("jj", ""), Pair("ff", "3")));

    // The desktop's record of sent messages is bounded: 3000 calls leave 1000 entries.
    for (int i = 0; i < 3000; ++i)
        services().FBDataUnlock(i);
    EXPECT_THAT(android->takeSent(), SizeIs(1000));
}

// Before the launch the keyed event and `GADesignEvent_NoKey` are dropped, while the overload with
// a number writes its name as given. Once launched, a key is replaced by its `KeyValue` with the
// further parts joined by colons, so `Shop:Gift` with 2 and x becomes `Shop:Gift:2:x`. An unknown
// key is reported and sends nothing.
TEST_F(Services, DesignEvents) {
    SDKSupervisorDemo::GADesignEvent("Key");
    SDKSupervisorDemo::GADesignEvent_NoKey("Early");
    SDKSupervisorDemo::GADesignEvent("Regardless", -1);
    EXPECT_THAT(events(), ElementsAre("Regardless = -1"));

    launch();
    log.takeNotes();
    Data::statisticsDatas["Key"] = {"Key", "Shop:Gift"};
    SDKSupervisorDemo::GADesignEvent("Key", {"2", "x"});
    SDKSupervisorDemo::GADesignEvent("Absent", {"1", "2"});
    SDKSupervisorDemo::GADesignEvent_NoKey("Raw", 5);
    EXPECT_THAT(events(), ElementsAre("Shop:Gift:2:x", "Raw = 5"));
    EXPECT_THAT(log.takeProblems(), ElementsAre("Absent   ----------错误不存在 key -------------1"));
}

TEST_F(Services, TheRemoteConfigurationIsOptionalAndNeverLogged) {
    // The closing brace is absent, so parsing fails; the error may be logged but not the text that
    // caused it.
    android->params(R"({"designSecretKey":"hush")");
    launch();
    EXPECT_THAT(log.takeProblems(), ElementsAre(Not(HasSubstr("hush"))));
    EXPECT_TRUE(services().IsShowReview());
    // No value means that no configuration could be read, whereas an empty string further down
    // means that one was read without a review address.
    EXPECT_EQ(services().GetReviewUrl(), std::nullopt);
    EXPECT_FALSE(services().isTest());

    android->params(R"({"bannerHeight":50,"isCommonLog":1,"isShowReview":0})");
    relaunch();
    EXPECT_EQ(services().GetBannerHeight(), 50);
    EXPECT_FALSE(services().IsShowReview());
    EXPECT_EQ(services().GetReviewUrl(), "");
    SDKSupervisorDemo::NewDesignEvent("Echo");
    EXPECT_THAT(log.takeNotes(), Contains("Echo   ----------测试数据-------------"));
}

// The banner height is clamped to 0 to 300. A switch that is neither 0 nor 1 falls back to its
// default instead: 7 leaves the echo off, and -3 leaves the review on. A whole number written as
// 120.0 is accepted without a warning.
TEST_F(Services, EachNumberOfTheRemoteConfigurationIsBroughtIntoItsRangeWithOneWarning) {
    const struct {
        const char* params;
        std::size_t warnings;
        int banner;
        bool review, echo, progress, design;
    } cases[] = {
        {R"({"bannerHeight":120.0,"isCommonLog":1,"progressSwitch":1,"designSwitch":1})", 0, 120, true, true, true,
         true},
        {R"({"bannerHeight":2000})", 1, 300, true, false, false, false},
        {R"({"bannerHeight":2147483647,"isShowReview":0})", 1, 300, false, false, false, false},
        {R"({"bannerHeight":-1e300,"isShowReview":-3})", 2, 0, true, false, false, false},
        {R"({"isCommonLog":7,"progressSwitch":0.5,"designSwitch":-1})", 3, 0, true, false, false, false},
        {R"({"isCommonLog":1.5,"progressSwitch":1,"designSwitch":1e9})", 2, 0, true, false, true, false},
    };
    for (const auto& [params, warnings, banner, review, echo, progress, design] : cases) {
        SCOPED_TRACE(params);
        android->params(params);
        relaunch();
        // Reads everything twice, so a warning given on each reading would double the count.
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(services().GetBannerHeight(), banner);
            EXPECT_EQ(services().IsShowReview(), review);
            EXPECT_EQ(services().isTest(), echo);
            EXPECT_EQ(services().IsProgressAnalyticsOn(), progress);
            EXPECT_EQ(services().IsDesignAnalyticsOn(), design);
        }
        const auto problems = log.takeProblems();
        EXPECT_THAT(problems, SizeIs(warnings));
        EXPECT_THAT(problems, testing::Each(HasSubstr("the remote configuration's")));
    }

    android->params("{}");
    android->notchHeight(100000);
    relaunch();
    EXPECT_EQ(services().GetNotchHeight(), SDKSupervisorDemo::highestNotch);
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("notch height of 100000")));
}

// The last second of the first day still belongs to it and changes nothing. A launch on the next
// day clears the daily counters and missions, but the truck count stays, and the check-in moves on
// only after the current reward was taken. After the seventh day it starts at day 1 again.
TEST_F(Services, ALaunchOnANewDayResetsTheDailyStateAndMovesTheCheckInOn) {
    launch();
    EXPECT_EQ(Data::DailyCheckDay, 1);
    Data::IsinGuidance = false;
    Data::TimeInApp = Data::WachADSNum = 9;
    Data::UpgradesCount = Data::TapSpeedUpCount = Data::TapCarCount = Data::TruckCollectCount = 9;
    for (MissionData& mission : Data::MissionData)
        mission.Complete = true;

    relaunchAt(day - 1);
    EXPECT_THAT(log.takeNotes(), Contains(HasSubstr("newPlayer")));
    EXPECT_EQ(Data::WachADSNum, 9);

    relaunchAt(day + 1);
    EXPECT_THAT(log.takeNotes(), Contains(HasSubstr("oldPlayer")));
    EXPECT_EQ(Data::DailyCheckDay, 1) << "the first reward still waits";
    EXPECT_EQ(Data::TimeInApp + Data::WachADSNum, 0);
    EXPECT_EQ(Data::UpgradesCount + Data::TapSpeedUpCount + Data::TapCarCount, 0);
    EXPECT_EQ(Data::TruckCollectCount, 9);
    const auto daily = testing::AnyOf("OnlineTime", "ADSNum", "UpgradeTime", "TapSpeed", "TapCar");
    for (const MissionData& mission : Data::MissionData)
        EXPECT_NE(mission.Complete, testing::Matches(daily)(mission.Type)) << mission.Type;

    Data::DailyCheckInIndex = Data::DailyCheckDay = 7;
    relaunchAt(3 * day);
    EXPECT_EQ(Data::DailyCheckDay, 1);
    EXPECT_EQ(Data::DailyCheckInIndex, 0);
}

// The day number goes up just after midnight and not on it: an age of exactly one day still
// reports 0, two days and one second report 2, and exactly eight days report 7. Five seconds later
// would be day 8, which is neither reported nor stored, so `CurrentDay` stays at 10 March. A clock
// set to before the first day is ignored too.
TEST_F(Services, OnlyTheFirstWeekIsReportedAndStoresTheDay) {
    launch();
    EXPECT_THAT(events(), ElementsAre("Day0Start_UnlockCar:0"));
    for (const auto& [age, number] : {std::pair{day, 0}, {2 * day + 1, 2}, {8 * day, 7}}) {
        relaunchAt(age);
        EXPECT_THAT(events(), ElementsAre(fmt::format("Day{}Start_UnlockCar:0", number)));
    }
    for (const std::int64_t age : {8 * day + 5, 9 * day, -day}) {
        relaunchAt(age);
        EXPECT_THAT(events(), IsEmpty());
        EXPECT_EQ(Prefs::getString("CurrentDay"), "20260310");
    }
    EXPECT_EQ(Prefs::getString("birthDay"), "20260302");
}

// The three texts fail in different ways: too short, a day that isn't in the calendar, and eight
// characters that are no digits. The old text is kept under a second key, which the next pass
// overwrites.
TEST_F(Services, ADamagedFirstDayIsSetAsideAndBecomesToday) {
    for (const char* damaged : {"2026", "20260230", "yesterda"}) {
        Prefs::setString("birthDay", damaged);
        relaunch();
        EXPECT_THAT(log.takeProblems(), SizeIs(1));
        EXPECT_EQ(Prefs::getString("birthDay.damaged"), damaged);
        EXPECT_EQ(Prefs::getString("birthDay"), "20260302");
    }
}

} // namespace
} // namespace scrapline
