#include "game/lumpets/LumpetRoster.h"
#include "game/core/GameRoot.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/screens/PopupLumpetShopInfo.h"
#include "game/ui/SpriteAnimation.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "support/GameTest.h"

namespace {

using LumpetDraw::Weights;

class LumpetRosterTest : public GameTest {
protected:
    void SetUp() override { Play("stage 2\n grant 1 3 100"); }

    static UserDataSystem& User() { return *GameRoot::Instance().UserData; }
    static void Replace(std::string_view table, const std::string& csv) {
        Kestovan::Tables::Instance()->set.Replace(table, csv);
    }
};

TEST(LumpetDrawTest, EveryRollLandsOnAGradeThatHasAWeight) {
    EXPECT_EQ(LumpetDraw::GradeAt({700, 250, 50}, 699.5f), 1);
    EXPECT_EQ(LumpetDraw::GradeAt({700, 250, 50}, 700), 2);
    EXPECT_EQ(LumpetDraw::GradeAt({0, 600, 400}, 0), 2);
    EXPECT_EQ(LumpetDraw::GradeAt({700, 250, 50}, 1000), 3);
    EXPECT_EQ(LumpetDraw::GradeAt({725, 275, 0}, 1000), 2);
}

TEST_F(LumpetRosterTest, AnEmptyGradeHandsItsWeightOn) {
    const Kestovan::ShopLumpetGachaData level{.c_class = 700, .b_class = 250, .a_class = 50};
    const std::pair<LumpetDraw::Counts, Weights> cases[] = {
        {{1, 1, 1}, {700, 250, 50}}, {{1, 1, 0}, {725, 275, 0}}, {{1, 0, 1}, {825, 0, 175}},
        {{0, 1, 1}, {0, 600, 400}},  {{0, 2, 0}, {0, 1000, 0}},  {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& [counts, weights] : cases)
        EXPECT_EQ(ProjectUtility::GetLumpetShopCalcRatio(level, counts), weights);
}

TEST_F(LumpetRosterTest, TheDrawSkipsTheOwnedTheOfferedAndTheReserved) {
    Replace("LumpetBasic", "idx,lumpet_grade\n1,1\n2,1\n3,3\n99999,1");
    auto& offers = User().mainData->LumpetShopData->slot;
    for (int i = 0; i < 3; ++i)
        offers.Add(LumpetDraw::Draw());
    EXPECT_EQ(std::multiset(offers.begin(), offers.end()), std::multiset({LumpetDraw::NoOffer, 2, 3}));
}

TEST_F(LumpetRosterTest, ADismissalRefundsItsModesCostsAndLeavesTheTowerAloneInAnEvent) {
    Play("lumpet 2 3");
    Replace("LumpetUpgrade", "grade,level,lv_exp_cost_type,lv_exp_cost_idx,lv_exp_cost_value,event_lv_exp_cost_type,"
                             "event_lv_exp_cost_idx,event_lv_exp_cost_value\n"
                             "1,1,1,6,40,1,106,400\n1,2,1,6,60,1,106,600\n1,3,1,6,80,1,106,800");
    const int percent = DefineValue("lumpet_fire_return_cost_value");
    auto& team = User().towerData->lastLumpetList;
    team = {1, 2, 3};

    const BigInt before = User().CurMode->Rice.Get();
    ASSERT_TRUE(ProjectUtility::LumpetFire(2));
    EXPECT_EQ(User().CurMode->Rice.Get() - before, percent);
    EXPECT_EQ(team, std::vector({1, -1, 3}));

    User().ChangeDataMode(DataState::Event);
    GameRoot::Instance().ChangeGameType(GameType::Event);
    for (const int idx : {1, 2})
        User().SetReward(Config::RewardType::Lumpet, idx, 1);
    User().CurMode->FindLumpet(1)->LumpetLvProperty.Set(3);
    ASSERT_TRUE(ProjectUtility::LumpetFire(1));
    EXPECT_EQ(User().eventData->Rice.Get(), percent * 10);
    EXPECT_EQ(team, std::vector({1, -1, 3}));
}

TEST_F(LumpetRosterTest, TheDetailsSkipWhatHasNoRowAndKeepNoStrayFigure) {
    PopupLumpetShopInfo::Open(8, false);
    Play("until PopupLumpetShopInfo\n wait 1\n expect shown buyBtn\n expect shown showTowerSkill");
    const auto popup = Screens().GetUI<PopupLumpetShopInfo>();
    const auto figures = [&] { return popup->GetNode().GetComponentsInChildren<SpriteAnimation>().size(); };

    Replace("ShopLumpet", "idx\n1");
    Replace("TowerSkill", "idx\n99");
    popup->Init(9, false);
    popup->Init(8, false);
    Play("wait 0.2\n expect not shown buyBtn\n expect not shown showTowerSkill\n expect count statPanels == 3");
    EXPECT_EQ(figures(), 1u);

    Replace("LumpetUpgrade", "grade,level\n1,1");
    popup->Init(8, false);
    popup->Hide();
    Play("expect count statPanels == 2\n wait 1");
    EXPECT_EQ(figures(), 0u);
}

} // namespace
