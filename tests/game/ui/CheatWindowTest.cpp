/*
 * Operates the cheat window through play scripts and compares the player's records before and
 * after. The scripts that use the window run keep-cheats first, since without it the window stays
 * hidden. Two tests go around the buttons: one feeds points straight to the gesture detector, the
 * other scrolls a long list of recycled cells.
 */
#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/ui/cheats/GestureDetector.h"
#include "game/ui/cheats/TestRect.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/TowerData.h"
#include "support/GameTest.h"

namespace {

using CheatWindowTest = GameTest;

TEST_F(CheatWindowTest, APlayersGameHasNone) {
    Play("cheats\n wait 0.1\n expect hidden CheatWindow");
}

TEST_F(CheatWindowTest, ItAddsWhatIsTypedAndStopsAtTheLimit) {
    // A minus sign without digits adds nothing. The digits 4 and 0 make 40, and since the second
    // SetMoney leaves money at 40 instead of 80, a number is used up by the button that takes it.
    // The last number is too large for the gems, which stop at 2147483647, the highest signed
    // 32-bit value.
    Play(R"(keep-cheats
            stage 2
            cheats
            tap keyMinus
            tap SetMoney
            expect money == 0
            tap clearKey
            tap key4
            tap key0
            tap SetMoney
            tap SetMoney
            expect money == 40
            tap key9
            repeat 4 tap keyThousand
            tap SetCash
            expect gems == 2147483647
            tap SetLumpet
            expect lumpet-level 10 > 0
            tap key3
            tap GotoStage
            until stage-idx == 3)");
}

TEST_F(CheatWindowTest, TheOtherButtonsReachTheirRecords) {
    Play("keep-cheats\n stage 2\n cheats");
    const UserDataSystem& player = UserData();
    const auto wealth = [&] {
        return player.CurMode->KorvatCoin.Get() + player.CurMode->Rice.Get() + player.CurMode->Material.Get() +
               player.towerData->towerCoin.Get();
    };
    const BigInt before = wealth();
    for (const char* button : {"SetKorvatCoin", "SetLumpetTicket", "SetMaterial", "SetTowerCoin"})
        Play(fmt::format("tap key7\n tap {}", button));
    // Four buttons at 7 each raise the sum by 28, whatever the records held before.
    EXPECT_EQ(wealth(), before + 4 * 7);

    for (const char* button : {"SetManager", "ManagerLevelUp", "AllclearQuest", "TutorialAllClear", "Fever"})
        Play(fmt::format("tap CheatWindow/{}", button));
    EXPECT_EQ(player.CurMode->FindManager(1001)->ManagerLv, 2);
    EXPECT_EQ(player.CurMode->QuestData.front()->QvProperty.Get(), 1'000'000'000);
    Play("expect fever");
}

TEST_F(CheatWindowTest, AStrokeRightAndThenDownOpensIt) {
    Play("keep-cheats\n wait 0.1");
    GestureDetector gesture;
    // The first stroke runs 600 across but strays 150 in height, so it is refused; the next strays
    // only 50 and is accepted. The second stroke has not gone far enough at (700, 700) and opens
    // the window at (900, 500).
    gesture.Begin({100, 1500});
    gesture.CheckFirstMove({700, 1650});
    EXPECT_EQ(gesture.state, GestureDetector::State::None);

    gesture.Begin({100, 1500});
    gesture.CheckFirstMove({700, 1550});
    gesture.CheckSecondMove({700, 700});
    Play("expect hidden CheatWindow");
    gesture.CheckSecondMove({900, 500});
    Play("expect shown CheatWindow");
}

TEST_F(CheatWindowTest, TheListsTestScreenRecyclesToItsLastCell) {
    Play("stage 2\n spawn UI/Cheats/TestRect\n wait 0.5\n wheel TestRect/rect -200\n wait 2");
    const auto cells = Find("TestRect")->GetComponentsInChildren<TestSlot>();
    // Fewer than 100 cells exist, yet one of them shows index 99, so cells must have been reused
    // on the way down.
    EXPECT_LT(Count(cells), 100);
    EXPECT_TRUE(
        std::ranges::any_of(cells, [](const Ref<TestSlot>& cell) { return cell->IsActive() && cell->Index() == 99; }));
}

} // namespace
