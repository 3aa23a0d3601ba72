/*
 * Checks what the stage's panels and small objects charge, build and show, by pressing them on a
 * running stage. Most tests change a table, a record or the purse first, then press through a
 * script or call the handler directly, and read the result back from the user's data or the
 * screen. The order matters where a scene or a launch picks up what was prepared, as with the hire
 * card and the banner list. Two fixtures add helpers, one for prices and purchases and one for a
 * floor whose building is held up by a story.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "game/core/GameRoot.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/FacilityUpgradeExtention.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageLookups.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/stage/facilities/LaunchingPad.h"
#include "game/stage/screens/InGameFacilityAddUI.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/stage/screens/InGameProduction.h"
#include "game/tables/SharedTables.h"
#include "game/tables/TableSet.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"
#include "support/GameTest.h"
#include "support/ManagerFixture.h"

class PanelsTest : public ManagerFixture {
protected:
    // The price listed at a level is what it costs to leave that level, so going from 1 to 3 costs
    // PriceAt(1) + PriceAt(2).
    static BigInt PriceAt(int level) {
        return Kestovan::FacilityUpgradeExtention::GetUpgradeData(Bakery, level)->UpgradePrice;
    }
    static void Buy(int facility) { FacilityOnStage(facility)->GetFacilityUI()->OnClickUpgrade(); }
};

TEST_F(PanelsTest, TheMaximumPurchaseStopsAtTheMoneyOrTheGradeButNotAtTheLodge) {
    InGameTycoon::Current()->MaxMode.Set(true);
    // One coin short of three steps: the press pays for two, reaches level 3 and leaves PriceAt(3)
    // - 1.
    CurMode().Money.Set(PriceAt(1) + PriceAt(2) + PriceAt(3) - 1);
    Buy(Bakery);
    EXPECT_EQ(Record(Bakery).Level, 3);
    EXPECT_EQ(CurMode().Money.Get(), PriceAt(3) - 1);

    Play("grant 1 1 1e30");
    // Money no longer limits this press, so level 10 is where the grade ends. Facility 100 is
    // bought only afterwards, so its own level did not hold the Bakery back.
    Buy(Bakery);
    Buy(100);
    EXPECT_EQ(Record(Bakery).Level, 10);
    EXPECT_EQ(Record(100).Level, 2);
}

// Buff values are thousandths off the price and add up. 255 leaves 745 of 1000; with 900 more the
// sum is 1155, and the price stops at 0 instead of turning into a gift.
TEST_F(PanelsTest, ADiscountCountsWhileItLastsAndNeverPays) {
    Replace("Buff", "buff_idx,buff_type,target_type,buff_value\n1,4,1,255\n2,4,1,900");
    BuffSystem& buffs = *GameRoot::Instance().BuffSystem;
    // The purse is refilled before each press, so the difference is the price of that one upgrade
    // alone.
    const auto charged = [] {
        CurMode().Money.Set(1'000'000'000);
        Buy(Bakery);
        return BigInt(1'000'000'000) - CurMode().Money.Get();
    };
    buffs.AddBuff(1, 0, 1, Bakery);
    EXPECT_EQ(charged(), PriceAt(1) * 745 / 1000);
    buffs.AddBuff(2, 0, 1, Bakery);
    EXPECT_EQ(charged(), BigInt(0));
    buffs.RemoveBuff(1, Bakery);
    buffs.RemoveBuff(2, Bakery);
    // The free upgrade raised the level too: after two presses the Bakery is at level 3, and its
    // full price is due again.
    EXPECT_EQ(charged(), PriceAt(3));
}

using EventPanelTest = GameTest;

TEST_F(EventPanelTest, AnUpgradeThatWouldEndTheAutomationWaitsForTheAnswer) {
    Play("include setup/event-stage.play");
    // Up to level 2 the fair's first stall works by itself with no manager; level 3 asks more than any team brings.
    Kestovan::Tables::Instance()->set.Replace("EventAuto", "type,level,auto_manager_buff_value\n2,3,0\n2,4,1000");
    // The first press goes through unasked. The second only opens the question, and closing that
    // leaves the level at 2; the same press answered with OK reaches 3. The last press is not
    // asked about, since by then there is no automation left to end.
    Play(R"(grant 1 101 1e30
            tap panel1006/upgradeBtn
            expect facility-level 1006 == 2
            tap panel1006/upgradeBtn
            until PopupManagerAutomation
            expect facility-level 1006 == 2
            tap PopupManagerAutomation/closeBtn
            gone PopupManagerAutomation
            expect facility-level 1006 == 2
            tap panel1006/upgradeBtn
            tap OkBtn
            gone PopupManagerAutomation
            expect facility-level 1006 == 3
            tap panel1006/upgradeBtn
            expect facility-level 1006 == 4)");
}

class BuildStoryTest : public PanelsTest {
protected:
    static constexpr int64_t Purse = 1'000'000'000;

    /// Presses the build button of a floor that comes with a story, and again while that plays.
    void PressTwice() {
        // Ties a conversation to floor 1001, the next to be built, so that its build button starts
        // a story first.
        Replace("HistoryCondition",
                "idx,unlock_type,unlock_target_idx,unlock_value,conversation_idx\n9001,601,1001,1,998001");
        CurMode().Money.Set(Purse);
        Play("level 1000 10\n look-at 200\n tap InGameFacilityAddUI/buildBtn");
        // The handler is called directly for the second press, before waiting for the popup, so
        // that two requests are pending on one story.
        Find<InGameFacilityAddUI>("InGameFacilityAddUI")->OnClickOpenFacility();
        Play("until PopupMessage\n expect floors-built == 1");
    }
    void EndStory() { Play("wait 1\n back\n gone PopupMessage\n wait 1"); }
};

TEST_F(BuildStoryTest, AFloorIsPaidAndBuiltOnceWhenItsStoryEnds) {
    // Read before the presses, because the next floor's row is a different one once this floor
    // stands.
    const BigInt cost = NextFloor::Row()->build_cost;
    PressTwice();
    EndStory();
    Play("expect floors-built == 2");
    EXPECT_EQ(CurMode().Money.Get(), Purse - cost);
}

// The money is taken when the story ends, not at the press. With only 5 left by then, the floor is
// not built and the 5 stay in the purse. The later press builds without EndStory being called
// again.
TEST_F(BuildStoryTest, MoneySpentDuringTheStoryBuildsNothingUntilItIsBack) {
    PressTwice();
    CurMode().Money.Set(5);
    EndStory();
    Play("expect floors-built == 1\n expect money == 5");
    Play("grant 1 1 1e9\n tap InGameFacilityAddUI/buildBtn\n until floors-built == 2");
}

// The 50 lie in the exit's pile. A round that carries 0 must leave them there, neither moving them
// to the purse nor losing them.
TEST_F(PanelsTest, AnExitThatCarriesNothingKeepsItsPile) {
    FacilityOnStage(Exit)->ObjectValue = 0;
    Play("automate 200\n grant 1 9999 50\n wait 8\n expect stored-money == 50\n expect money == 0");
}

TEST_F(PanelsTest, TheExitsScoutIsOutWhileAFreeCardIsSought) {
    const auto seat = std::make_shared<HireCardData>(0, false, false, 1);
    // The seat is put in the list before the stage loads, so the exit finds it on loading. The
    // test keeps its own pointer to the same record, and the later changes to its remaining time
    // show and hide the scout with no reload.
    CurMode().HireCardDatas->HireCardDataList = {seat};
    GameRoot::Instance().InGameSystem->GoToGameStage(2);
    Play("wait 1\n until stage-playable\n expect hidden InGameFacilityEnd/scout");
    seat->FCRemainTimeProperty.Set(30);
    Play("until InGameFacilityEnd/scout");
    seat->FCRemainTimeProperty.Set(0);
    Play("gone InGameFacilityEnd/scout");
}

TEST_F(PanelsTest, ProductionFiguresPlayInTurnAndThenEnd) {
    int ends = 0;
    Screens().LoadFloatingUI<InGameProduction>(&Screens(), [&](const Ref<InGameProduction>& panel) {
        // The callback belongs to the whole sequence: it has not run while the second figure is on
        // screen, and it has run exactly once when the panel is gone.
        panel->Show({{"first", {}, "1"}, {"second", {}, "2"}}, [&] { ++ends; });
    });
    Play("until text InGameProduction/title == \"first\"\n until text InGameProduction/title == \"second\"");
    EXPECT_EQ(ends, 0);
    Play("gone InGameProduction");
    EXPECT_EQ(ends, 1);
}

TEST_F(PanelsTest, ALaunchingPadThrowsAMomentAfterItSprings) {
    const auto pad =
        Assets::InstantiateNow("Stage/LaunchingPad", &InGameTycoon::Current()->GetNode())->GetComponent<LaunchingPad>();
    EXPECT_FALSE(pad->IsActive());
    bool thrown = false;
    // The pad starts inactive, so Shot has to wake it. The callback comes between about 0.1 and
    // 0.2 seconds later, which leaves the spring time to be seen first.
    pad->Shot([&] { thrown = true; });
    Play("wait 0.1");
    EXPECT_FALSE(thrown);
    Play("wait 0.1");
    EXPECT_TRUE(thrown);
}

using ExitPosterTest = GameTest;

TEST_F(ExitPosterTest, ItShowsEachGameInTurnAndAGemUntilAllHavePaid) {
    // Written before Launch, so that the game starts with this list. The entries are out of order
    // on purpose.
    session.Machine().files.Write("remote-config.json", R"({"global_onelink_banner": [
        {"order": 2, "banner_resource_small": "MoonNoodlesSmall", "display_aos": 1},
        {"order": 1, "banner_resource_small": "SockPiratesSmall", "display_aos": 1}]})");
    Launch();
    // No stage opens the feature yet.
    const auto& feature = *Kestovan::Tables::GetTable<Kestovan::ContentsOpen>()->GetData("Inhouse_banner");
    // Table rows are handed out as const, so the cast is what lets the test open the feature at
    // stage 2.
    const_cast<Kestovan::ContentsOpenData&>(feature).condition_stage = 2;
    Play("stage 2\n until InGameFacilityEnd/oneLinkMana");
    const Ref<Image> picture = Find<Image>("oneLink/picture");
    // Steps the game until the picture changes and returns the new one's key. After 200 frames
    // without a change it gives back the old key, so a picture that stands still shows up as a set
    // that is too small.
    const auto next = [&] {
        const Sprite before = picture->GetSprite();
        for (int frame = 0; frame < 200 && picture->GetSprite() == before; ++frame)
            session.Step();
        return picture->GetSprite().Key();
    };
    // Three changes in a row give only two different keys, so the pictures come round again.
    const std::set<std::string> shown{next(), next(), next()};
    EXPECT_EQ(shown, (std::set<std::string>{"OneLink/MoonNoodlesSmall", "OneLink/SockPiratesSmall"}));

    UserData().OneLink = {"1", "2"};
    Play("gone InGameFacilityEnd/oneLinkMana 2");
}
