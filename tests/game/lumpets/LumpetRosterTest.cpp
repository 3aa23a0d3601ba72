/*
 * Covers how Lumpets are drawn, dismissed, levelled and shown. The odds are checked as plain
 * arithmetic, from a roll to a grade and from sold-out grades to new weights, and then through
 * real draws against a small table. The other tests start from a running stage, switch to an event
 * where its team and currency must stay apart from the main ones, and work the card and popups by
 * script or by direct calls.
 */
#include "game/lumpets/LumpetRoster.h"
#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/island/OutGameSystem.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/screens/ItemCardLumpet.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/lumpets/screens/PopupLumpetShopInfo.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/ui/SpriteAnimation.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/TowerData.h"
#include "support/GameTest.h"

namespace {

using LumpetDraw::Weights;

class LumpetRosterTest : public GameTest {
protected:
    void SetUp() override { Play("stage 2\n grant 1 3 100"); }

    static void Replace(std::string_view table, const std::string& csv) {
        Kestovan::Tables::Instance()->set.Replace(table, csv);
    }
};

// A share includes its lower edge but not its upper one: 699.5 is still grade 1, while 700 is
// grade 2. A share of 0 holds no roll, so a roll of 0 passes over an empty grade 1 and lands on
// grade 2.
TEST(LumpetDrawTest, ARollLandsOnTheGradeWhoseShareHoldsItAndTheWholeSumOnNone) {
    EXPECT_EQ(LumpetDraw::GradeAt({700, 250, 50}, 699.5f), 1);
    EXPECT_EQ(LumpetDraw::GradeAt({700, 250, 50}, 700), 2);
    EXPECT_EQ(LumpetDraw::GradeAt({0, 600, 400}, 0), 2);
    EXPECT_EQ(LumpetDraw::GradeAt({725, 275, 0}, 999.5f), 2);
    // The roll may reach the sum itself, and then the slot stays empty.
    EXPECT_EQ(LumpetDraw::GradeAt({700, 250, 50}, 1000), 0);
    EXPECT_EQ(LumpetDraw::GradeAt({725, 275, 0}, 1000), 0);
}

TEST_F(LumpetRosterTest, AnEmptyGradeHandsItsWeightOn) {
    Kestovan::Tables::Instance()->set.SetDefine("lumpet_hire_weight", 75);
    const Kestovan::ShopLumpetGachaData level{.c_class = 700, .b_class = 250, .a_class = 50};
    // The first grade left takes 75% of a sold-out grade's weight and the other takes the rest.
    // Without grade 3, its 50 splits into 37.5 and 12.5, giving 737.5 and 262.5. Without grade 1,
    // its 700 splits into 525 and 175, giving 775 and 225. A single grade left takes all 1000, and
    // with none left every weight is 0.
    const std::pair<LumpetDraw::Counts, Weights> cases[] = {
        {{1, 1, 1}, {700, 250, 50}}, {{1, 1, 0}, {737.5f, 262.5f, 0}}, {{1, 0, 1}, {887.5f, 0, 112.5f}},
        {{0, 1, 1}, {0, 775, 225}},  {{0, 2, 0}, {0, 1000, 0}},        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [counts, weights] : cases)
        EXPECT_EQ(ProjectUtility::GetLumpetShopCalcRatio(level, counts), weights);
}

TEST_F(LumpetRosterTest, EveryShopLevelRaisesTheChanceOfTheTopGradeWhateverIsSoldOut) {
    // All three cases still have the top grade in stock; sold out, its chance would be 0 at every
    // level and could not rise.
    for (const LumpetDraw::Counts counts : {LumpetDraw::Counts{1, 1, 1}, {0, 1, 1}, {1, 0, 1}}) {
        const auto chanceAt = [&](int level) {
            return ProjectUtility::GetLumpetShopCalcRatio(*LumpetDraw::Level(level), counts).back();
        };
        // Starts at 2 because each level is compared with the one before, and stops at the first
        // level that has no row.
        for (int level = 2; LumpetDraw::Level(level); ++level)
            EXPECT_GT(chanceAt(level), chanceAt(level - 1)) << "at level " << level;
    }
}

TEST_F(LumpetRosterTest, TheDrawSkipsTheOwnedTheOfferedAndTheReserved) {
    Replace("LumpetBasic", "idx,lumpet_grade\n1,1\n2,1\n3,3\n99999,1");
    auto& offers = MainData().LumpetShopData->slot;
    // Each result joins the offers before the next draw, so it can't come up twice. Lumpet 1 is
    // owned and 99999 reserved, which leaves 2 and 3 for three draws, and the third finds nothing.
    // The grades are rolled, so the order is not checked.
    for (int i = 0; i < 3; ++i)
        offers.Add(LumpetDraw::Draw());
    EXPECT_EQ(std::multiset(offers.begin(), offers.end()), std::multiset({LumpetDraw::NoOffer, 2, 3}));
}

TEST_F(LumpetRosterTest, ADismissalRefundsItsModesCostsAndLeavesTheTowerAloneInAnEvent) {
    Play("lumpet 2 3");
    // Reaching level 3 costs the first two rows, 40 + 60 = 100, so the refund in Rice equals the
    // percentage itself. The event's columns add up to 400 + 600 = 1000, which makes it ten times
    // as much.
    Replace("LumpetUpgrade", "grade,level,lv_exp_cost_type,lv_exp_cost_idx,lv_exp_cost_value,event_lv_exp_cost_type,"
                             "event_lv_exp_cost_idx,event_lv_exp_cost_value\n"
                             "1,1,1,6,40,1,106,400\n1,2,1,6,60,1,106,600\n1,3,1,6,80,1,106,800");
    const int percent = DefineValue("lumpet_fire_return_cost_value");
    auto& team = UserData().towerData->lastLumpetList;
    team = {1, 2, 3};

    const BigInt before = CurMode().Rice.Get();
    ASSERT_TRUE(ProjectUtility::LumpetFire(2));
    EXPECT_EQ(CurMode().Rice.Get() - before, percent);
    // The dismissed Lumpet's place is set to -1 instead of being removed, so the others keep their
    // positions.
    EXPECT_EQ(team, std::vector({1, -1, 3}));

    UserData().ChangeDataMode(DataState::Event);
    GameRoot::Instance().ChangeGameType(GameType::Event);
    for (const int idx : {1, 2})
        UserData().SetReward(Config::RewardType::Lumpet, idx, 1);
    CurMode().FindLumpet(1)->LumpetLvProperty.Set(3);
    ASSERT_TRUE(ProjectUtility::LumpetFire(1));
    EXPECT_EQ(UserData().eventData->Rice.Get(), percent * 10);
    // Lumpet 1 was dismissed from the event's team, and the tower still lists the main team's
    // Lumpet 1.
    EXPECT_EQ(team, std::vector({1, -1, 3}));
}

TEST_F(LumpetRosterTest, AnEventsTeamHasNoShopAndLevelsWithItsOwnCurrency) {
    UserData().ChangeDataMode(DataState::Event);
    GameRoot::Instance().ChangeGameType(GameType::Event);
    UserData().SetReward(Config::RewardType::Lumpet, 1, 1);
    GameRoot::Instance().OutGameSystem->lumpetInventoryManager.InitWithBonus();
    // Looked up after the switch, so this is the event's price. Exactly that much is granted, and
    // one upgrade must bring the event's Rice to 0 while the main team's Lumpet 1 stays at level
    // 1.
    const auto cost = *ProjectUtility::GetLumpetLevelCost(Config::ManagerGrade::Noraml, 1);
    UserData().SetReward(cost.type, cost.idx, cost.value);
    ASSERT_EQ(UserData().eventData->Rice.Get(), cost.value);

    // No frame is played, since there is no event whose stage could load.
    const auto popup = Assets::InstantiateNow("UI/Popup/PopupLumpetInventory", Screens().UIRootT())
                           ->GetComponent<PopupLumpetInventory>();
    popup->Init();
    popup->ForceTab(PopupLumpetInventory::LumpetTab::Inven);
    Play("expect count emptyTab == 1\n expect count shopTab == 0");
    popup->GetInventoryComponent()->GetItem(0)->OnClickUpgrade();
    EXPECT_EQ(UserData().eventData->FindLumpet(1)->LumpetLv, 2);
    EXPECT_EQ(MainData().FindLumpet(1)->LumpetLv, 1);
    EXPECT_EQ(UserData().eventData->Rice.Get(), 0);
}

TEST_F(LumpetRosterTest, ACardOpensOnlyForAnOwnedLumpetAndThenOffersOneButton) {
    Play("lumpet-card 8\n tap ItemCardLumpet\n expect not shown EquipBtn\n lumpet 8");
    const auto card = Find<ItemCardLumpet>("ItemCardLumpet");
    std::string calls;
    card->OnEquip = [&] { calls += "in "; };
    card->OnUnEquip = [&] { calls += "out"; };
    // The card was filled before Lumpet 8 was owned, so it is filled again to take that up.
    card->SetData(8);
    Play("tap ItemCardLumpet\n tap EquipBtn");
    card->ChangeEquip(true);
    Play("tap ItemCardLumpet\n tap UnEquipBtn");
    // The exact text shows that each button ran its own callback, once and in this order.
    EXPECT_EQ(calls, "in out");
}

TEST_F(LumpetRosterTest, TheDetailsSkipWhatHasNoRowAndKeepNoStrayFigure) {
    PopupLumpetShopInfo::Open(8, false);
    Play("until PopupLumpetShopInfo\n wait 1\n expect shown buyBtn\n expect shown showTowerSkill");
    const auto popup = Screens().GetUI<PopupLumpetShopInfo>();
    const auto figures = [&] { return popup->GetNode().GetComponentsInChildren<SpriteAnimation>().size(); };

    // Neither table has a row for Lumpet 8 any more, so the buy button and the tower skill must
    // go, although both were just shown.
    Replace("ShopLumpet", "idx\n1");
    Replace("TowerSkill", "idx\n99");
    // Two calls with no frame between them: the figure for 9 must not remain beside the one for 8,
    // so exactly one is counted.
    popup->Init(9, false);
    popup->Init(8, false);
    Play("wait 0.2\n expect not shown buyBtn\n expect not shown showTowerSkill\n expect count statPanels == 3");
    EXPECT_EQ(figures(), 1u);

    Replace("LumpetUpgrade", "grade,level\n1,1");
    // Hidden straight after being filled. The wait gives a late figure time to turn up, and none
    // may be left.
    popup->Init(8, false);
    popup->Hide();
    Play("expect count statPanels == 2\n wait 1");
    EXPECT_EQ(figures(), 0u);
}

} // namespace
