/*
 * Presses the back key once on each of ten tower screens and checks where the player ends up. A
 * case holds two play scripts; the one test runs the set-up, the way to the screen, the key and
 * the checks in that order, so each script goes on from where the last one stopped.
 */
#include "support/GameTest.h"

#include <string>

namespace {

/// How a screen of the tower is reached, and what must follow the back key there.
struct BackKeyCase {
    // Becomes the end of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    std::string reach;
    std::string after;
};

// gtest finds this through the argument's type, so a failure shows the name instead of the raw
// bytes of the case.
void PrintTo(const BackKeyCase& c, std::ostream* out) {
    *out << c.name;
}

// Ends with a line break, so that a case can append its own steps directly. Won is built from it
// at start-up and must stay below it.
const std::string Fight = "tower-battle 2\nuntil PopupTowerCountDown\ngone PopupTowerCountDown within 6\n";
const std::string Won = Fight + "tower-boss-hp 0\nuntil PopupTowerComplete within 10\nwait 1\n";

class TowerBackKeyTest : public GameTest, public testing::WithParamInterface<BackKeyCase> {};

/// The back key on any screen of the tower leaves the player a way on: it resumes, closes by the screen's own way,
/// goes back as its back button does, or, where nothing may be skipped, does nothing.
TEST_P(TowerBackKeyTest, LeavesAWayOn) {
    Play("include setup/tower.play\ntower-tickets 5");
    Play(GetParam().reach);
    Play("back");
    Play(GetParam().after);
}

// CountDown, Banner and Result expect the key to do nothing: the popup is still shown, and the
// first two then run their course. A stage list opened from the island closes to the island, while
// the one reached after a battle goes back to PopupTowerMain. On the retry offer the key counts as
// declining: the battle ends and its result follows.
INSTANTIATE_TEST_SUITE_P(
    Screens, TowerBackKeyTest,
    testing::Values(
        BackKeyCase{"LobbyOverTheIsland", "tap towerObj/tap\nuntil PopupTowerMain\nwait 0.6",
                    "gone PopupTowerMain\nexpect shown towerObj\nexpect music == \"bgm_island\""},
        BackKeyCase{"StagesOverTheIsland",
                    "tap towerObj/tap\nuntil PopupTowerMain\nwait 0.6\ntap PopupTowerMain/ItemTowerSelect[0]/enterBtn\n"
                    "until PopupTowerStageSelect\nwait 0.6",
                    "gone PopupTowerStageSelect\nexpect shown towerObj\nexpect music == \"bgm_island\""},
        BackKeyCase{"CountDown", "tower-battle 2\nuntil PopupTowerCountDown\nwait 0.3",
                    "expect shown PopupTowerCountDown\ngone PopupTowerCountDown within 6\n"
                    "expect tower-state == \"playing\""},
        BackKeyCase{"Pause", Fight + "tap HudTowerGameTop/pauseBtn\nuntil PopupTowerPause\nwait 0.6",
                    "gone PopupTowerPause\nexpect tower-state == \"playing\""},
        BackKeyCase{"Banner", Fight + "tower-boss-hp 0\nuntil PopupTowerEndGame\nwait 0.3",
                    "expect shown PopupTowerEndGame\nuntil PopupTowerComplete within 10"},
        BackKeyCase{"RetryOffer", Fight + "tower-time 0.001\nuntil enabled PopupTowerRewardRetry/closeBtn within 10",
                    "gone PopupTowerRewardRetry\nexpect tower-state == \"end\"\nuntil PopupTowerComplete within 10"},
        BackKeyCase{"Result", Won, "wait 1\nexpect shown PopupTowerComplete"},
        BackKeyCase{"StagesOverTheBattle",
                    Won + "tap PopupTowerComplete/goStageSelectBtn\nuntil PopupTowerStageSelect\nwait 0.6",
                    "until PopupTowerMain\ngone PopupTowerStageSelect"},
        BackKeyCase{"LobbyOverTheBattle",
                    Won + "tap PopupTowerComplete/goStageSelectBtn\nuntil PopupTowerStageSelect\nwait 0.6\n"
                          "tap PopupTowerStageSelect/closeBtn\nuntil PopupTowerMain\nwait 0.6",
                    "until towerObj within 20\nexpect hidden HudTowerGameTop"},
        BackKeyCase{"TeamOverTheBattle", Won + "tap PopupTowerComplete/nextBtn\nuntil PopupTowerLumpetSelect\nwait 0.6",
                    "until PopupTowerStageSelect\ngone PopupTowerLumpetSelect"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
