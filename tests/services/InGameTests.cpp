/*
 * Plays the whole game with the services attached and checks what the player or the Android side
 * gets to see: interstitials, the consent panel and a failed loading. The first two tests begin
 * from a stored game, while the last changes the options before it starts one, because the tables
 * are read during the loading.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Resources.h"
#include "services/SDKSupervisorDemo.h"
#include "tests/support/GameTest.h"

#include <gmock/gmock.h>

namespace scrapline {
namespace {

using ServicesInGame = GameTest;

TEST_F(ServicesInGame, AnInterstitialNeedsThreeVehiclesAndTwentyNineSecondsSinceTheLast) {
    startStored();
    // Sets whether an interstitial is ready, empties the record of sent messages and asks for one.
    // A message sent after that means it was shown.
    const auto shown = [&](bool ready = true) {
        SDKSupervisorDemo::_ins->HasScreenADS(ready);
        game->android().takeSent();
        SDKSupervisorDemo::_ins->ShowADS(AdType::Interstitial, 3);
        return !game->android().takeSent().empty();
    };
    GameDataUtils::_ballOptionData[1].IsUpgrades = true;
    EXPECT_FALSE(shown());
    GameDataUtils::_ballOptionData[2].IsUpgrades = true;
    EXPECT_FALSE(shown(false));
    EXPECT_TRUE(shown());
    // At 30 frames a second 29 seconds are 870 frames, so the advert is refused after 869 and
    // granted after 871. The refused request in between doesn't start the wait again.
    game->frames(869);
    EXPECT_FALSE(shown());
    game->frames(2);
    EXPECT_TRUE(shown());
}

TEST_F(ServicesInGame, TheConsentPanelAsksTwiceAndQuitsOnlyOnExit) {
    startStored();
    const auto askForConsent = [&] {
        SDKSupervisorDemo::_ins->Privacy();
        game->wait(0.5);
        ASSERT_EQ(game->panel(), "EUAgreement");
    };
    askForConsent();
    log.takeNotes();
    game->tap("EUAgreement/Background_0/Message_1/TextPrivacy");
    game->tap("EUAgreement/Background_0/Message_1/TextService");
    EXPECT_THAT(log.takeNotes(), testing::Contains(testing::HasSubstr("no address")).Times(2));
    game->tap("EUAgreement/Background_0/ContinueButton");
    EXPECT_EQ(game->panel(), "UIMainFactory");

    for (const std::string answer : {"AgreeBut", "ExitBut"}) {
        askForConsent();
        // The second page must be hidden again each time the panel opens, also after an earlier
        // round ended on it.
        EXPECT_FALSE(game->visible("EUAgreement/Background_1"));
        game->tap("EUAgreement/Background_0/CloseButton");
        game->wait(0.5);
        game->tap("EUAgreement/Background_1/" + answer);
        EXPECT_EQ(Device::quitRequested(), answer == "ExitBut");
    }
}

TEST_F(ServicesInGame, AMalformedTableStopsTheLoadingScene) {
    options.extraResources = folder.path() + "/resources";
    // Valid JSON without the expected content, so it's the reading of the table that fails and
    // names the path.
    writeFile(options.extraResources + "/Configs/WorldBallData.json", "[]");
    EXPECT_ANY_THROW(start());
    EXPECT_THAT(log.takeProblems(), testing::ElementsAre(testing::HasSubstr("Configs/WorldBallData.json")));
}

} // namespace
} // namespace scrapline
