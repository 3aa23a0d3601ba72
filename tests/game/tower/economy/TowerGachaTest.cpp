/*
 * Tests the tower's capsules from the weighted pick to the popups that show the odds and the
 * prize. A capsule draws a row of TowerGacha by weight; if the row pays a card, RandomCard gives a
 * grade and type, and ManagerBasic the managers that fit them. Where a result must be known in
 * advance, the tests replace these tables with a few rows, while the test of the odds draws from
 * the game's own. A step that finds nothing ends the draw without a reward.
 */
#include "game/tower/economy/TowerGacha.h"

#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/economy/PopupTowerGachaInfo.h"
#include "game/tower/economy/PopupTowerGachaReward.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/TowerData.h"
#include "game/userdata/records/UserDataMode.h"
#include "support/GameTest.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

using Config::RewardType;
using Kestovan::TowerGachaData;

namespace {

using TowerGachaTest = GameTest;

// Changes a table of the running game, so the tests call it after Launch.
void Replace(std::string_view table, std::string_view csv) {
    Kestovan::Tables::Instance()->set.Replace(table, csv);
}

TEST(TowerGacha, EachEntryTakesAsManyRollsAsItsWeight) {
    const TowerGachaData first{.idx = 1, .probability = 70};
    const TowerGachaData second{.idx = 2, .probability = 30};
    const TowerGachaData never{.idx = 3, .probability = 0};
    // The weights 0, 70, 0 and 30 give rolls 0 to 69 to the first entry and 70 to 99 to the
    // second; 100 is past the end and gives null. An entry without weight comes first so that a
    // roll of 0 has the chance to land on it wrongly.
    const std::vector<const TowerGachaData*> rows{&never, &first, &never, &second};
    const std::pair<int, int> rolls[] = {{0, 1}, {69, 1}, {70, 2}, {99, 2}, {100, 0}};
    for (const auto& [roll, taken] : rolls) {
        const TowerGachaData* const row = ProjectUtility::TowerGachaPick(rows, roll);
        EXPECT_EQ(row ? row->idx : 0, taken) << "roll " << roll;
    }
    // With no weight at all, or no rows, even the lowest roll finds nothing, so callers must
    // expect null.
    EXPECT_EQ(ProjectUtility::TowerGachaPick({&never}, 0), nullptr);
    EXPECT_EQ(ProjectUtility::TowerGachaPick({}, 0), nullptr);
}

// What the odds popup tells the player is what the draw does, for every capsule the game sells.
TEST_F(TowerGachaTest, TheOddsShownAreTheOddsDrawn) {
    constexpr int Draws = 100'000;
    Launch();
    for (const int group : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "capsule " << group);
        Play(Format("capsule-odds {0}\n until PopupTowerGachaInfo\n wait 0.5", group));
        const auto rows = ProjectUtility::TowerGachaRows(group);
        ASSERT_FALSE(rows.empty());
        // Both maps are keyed by the address of a table row. This works because the list of rows
        // and the draw point into the same table.
        std::map<const TowerGachaData*, double> shown;
        double total = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            const std::string text = Find<Text>(Format("PopupTowerGachaInfo/ratioText[{0}]", i))->GetText();
            ASSERT_TRUE(text.ends_with('%')) << text;
            // The number parser stops at the percent sign, so "25.00%" becomes 25 and then a share
            // of 0.25.
            shown[rows[i]] = std::stod(text) / 100;
            total += shown[rows[i]];
        }
        EXPECT_NEAR(total, 1, 0.0001);

        std::map<const TowerGachaData*, int> drawn;
        for (int i = 0; i < Draws; ++i)
            ++drawn[ProjectUtility::TowerGachaDraw(group)];
        // Looked up before the loop below, where reading an entry that was never drawn adds it to
        // the map with a count of 0.
        EXPECT_EQ(drawn.count(nullptr), 0U);
        for (const auto& [row, share] : shown) {
            // Five standard deviations: a fair draw strays so far about once in two million runs.
            const double spread = 5 * std::sqrt(share * (1 - share) / Draws);
            EXPECT_NEAR(static_cast<double>(drawn[row]) / Draws, share, spread) << "entry " << row->idx;
        }
        Play("tap PopupTowerGachaInfo/closeBtn\n gone PopupTowerGachaInfo");
    }
}

// Each line of the odds shows what it pays; a manager card wears the colour of the grade that its group draws most.
TEST_F(TowerGachaTest, EachLineOfTheOddsShowsWhatItPays) {
    Launch();
    // The six rows of capsule 1 pay, in order, tower coins, gems, a ticket, and cards of groups 9,
    // 8 and 7; the row numbers used below are these places counted from 0.
    Replace("TowerGacha", "idx,group,name,reward_type,reward_idx,reward_value,probability\n"
                          "1,1,a,1,7,20,1\n2,1,b,1,3,20,1\n3,1,c,8,1,1,1\n4,1,d,2,9,1,1\n5,1,e,2,8,1,1\n6,1,f,2,7,1,1");
    // Group 9 is mostly grade 2; group 8 weighs grades 1 and 3 alike, and the lower wins; group 7 has no weight.
    Replace("RandomCard", "random_idx,order,type,manage_type,grade,ratio\n"
                          "9,1,0,0,1,400\n9,2,0,0,2,450\n9,3,0,0,3,150\n"
                          "8,1,0,0,3,300\n8,2,0,0,1,300\n"
                          "7,1,0,0,2,0");
    Play("capsule-odds 1\n until PopupTowerGachaInfo\n wait 0.5");
    const auto icon = [](int row) { return Find<Image>(Format("PopupTowerGachaInfo/icon[{0}]", row))->GetSprite(); };
    const auto disc = [](int row) { return Find<Image>(Format("PopupTowerGachaInfo/iconDisc[{0}]", row))->color; };

    // A set drops equal keys, so four entries mean that no two of these pictures are the same.
    const std::set<std::string> kinds{icon(0).Key(), icon(1).Key(), icon(2).Key(), icon(3).Key()};
    EXPECT_EQ(kinds.size(), 4U) << "tower coins, gems, a ticket and a card each look their own";
    EXPECT_EQ(icon(3), ProjectUtility::GetRewardIconImg(RewardType::Card, 9));
    EXPECT_EQ(disc(3), Config::GetManagerGradeBGColor(2));
    EXPECT_EQ(disc(4), Config::GetManagerGradeBGColor(1));
    EXPECT_EQ(disc(5), disc(0)) << "a card group with no weight wears the goods' plain disc";
    EXPECT_EQ(disc(0), disc(1));
}

TEST(TowerGacha, OddsReadAsPercentagesWithTwoDecimals) {
    EXPECT_EQ(ItemTowerGachaInfo::RatioText(1, 4), "25.00%");
    EXPECT_EQ(ItemTowerGachaInfo::RatioText(3, 4), "75.00%");
    EXPECT_EQ(ItemTowerGachaInfo::RatioText(1, 3), "33.33%");
    // Rounded to the nearest hundredth and not cut off, which would give 66.66%.
    EXPECT_EQ(ItemTowerGachaInfo::RatioText(2, 3), "66.67%");
}

TEST_F(TowerGachaTest, AManagerDrawKeepsToTheGradeAndTypeItDrew) {
    Launch();
    // 4 is a roulette manager and 5 an event manager, which no capsule opened in the tower gives.
    Replace("ManagerBasic", "manager_idx,manage_type,manage_grade,show_type\n"
                            "1,1,1,0\n2,2,1,0\n3,2,2,0\n4,4,2,0\n5,2,2,1");
    // A manage_type of 0 in the card row stands for any type: grade 1 then allows managers 1 and
    // 2, while type 2 narrows it to 2. Grade 3 has no manager, and the last case fills group 8
    // while the draw asks for 7.
    const struct {
        const char* cards;
        std::set<int> managers;
    } cases[] = {
        {"7,1,0,0,1,1", {1, 2}},
        {"7,1,0,2,1,1", {2}},
        {"7,1,0,0,2,1", {3}},
        // The first entry is drawn on a roll of 0 even at weight 0.
        {"7,1,0,0,2,0\n7,2,0,0,1,0", {3}},
        {"7,1,0,0,3,1", {ProjectUtility::NoTowerManager}},
        {"8,1,0,0,1,1", {ProjectUtility::NoTowerManager}},
    };
    for (const auto& [cards, managers] : cases) {
        SCOPED_TRACE(cards);
        Replace("RandomCard", std::string("random_idx,order,type,manage_type,grade,ratio\n") + cards);
        // The set must match exactly: no manager outside the expected ones, and each expected one
        // at least once. With two to choose from, 200 draws are ample to meet both.
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.insert(ProjectUtility::TowerManagerGacha({.reward_type = RewardType::Card, .reward_idx = 7}));
        EXPECT_EQ(drawn, managers);
    }
}

int CardsOf(int manager) {
    // The record counts the cards beyond the first, so a manager owned with a count of 0 makes one
    // card, and no record makes none.
    const auto record = CurMode().FindManager(manager);
    return record ? record->ManagerCount + 1 : 0;
}

TEST_F(TowerGachaTest, ACapsuleGrantsWhatItDrewAndShowsIt) {
    Launch();
    // Each capsule has a single row, so what it pays is certain: 40 tower coins, 5 tickets, or a
    // card of group 7.
    Replace("TowerGacha", "idx,group,name,reward_type,reward_idx,reward_value,probability\n"
                          "1,1,a,1,7,40,1\n2,2,a,8,1,5,1\n3,3,a,2,7,1,1");
    // Bruno is the one main manager of his grade and type.
    Replace("RandomCard", "random_idx,order,type,manage_type,grade,ratio\n7,1,0,3,1,1");
    Replace("ManagerBasic", "manager_idx,manage_type,manage_grade,show_type\n1001,3,1,0\n1002,3,2,0");
    Play("set-tickets 1");
    const BigInt coins = UserData().towerData->towerCoin.Get();
    const int cards = CardsOf(1001);

    // Reward type 9 is a capsule, its index the group. The value of 3 does not multiply anything:
    // the coins grow by 40, not 120, and they are already there while the popup is still open.
    Play("grant 9 1 3\n until PopupTowerGachaReward\n wait 1.5");
    EXPECT_EQ(UserData().towerData->towerCoin.Get(), coins + 40) << "three of a capsule are still one draw";
    Play("expect text PopupTowerGachaReward/count == \"x40\"\n expect shown PopupTowerGachaReward/icon\n"
         "expect hidden PopupTowerGachaReward/card\n tap PopupTowerGachaReward/closeBtn\n gone PopupTowerGachaReward");
    EXPECT_EQ(UserData().towerData->towerCoin.Get(), coins + 40) << "the flight only shows the coins";

    Play("grant 9 2 1\n until PopupTowerGachaReward\n wait 1.5\n expect text PopupTowerGachaReward/count == \"x5\"\n"
         "tap PopupTowerGachaReward/closeBtn\n gone PopupTowerGachaReward");
    // One ticket was set at the start and the capsule adds five.
    EXPECT_EQ(UserData().towerData->ticketCount.Get(), 6);

    Play("grant 9 3 1\n until PopupTowerGachaReward\n wait 1.5\n expect shown PopupTowerGachaReward/card\n"
         "expect hidden PopupTowerGachaReward/icon\n expect text PopupTowerGachaReward/count == \"x1\"\n"
         "tap PopupTowerGachaReward/closeBtn\n gone PopupTowerGachaReward");
    EXPECT_EQ(CardsOf(1001), cards + 1);
}

TEST_F(TowerGachaTest, ACapsuleWithNoManagerToGiveGivesNothing) {
    Launch();
    // The three capsules fail at different steps: the first draws grade 3, whose one manager is of
    // the roulette type; the second asks for card group 8, which has no rows; the third has only
    // an entry of weight 0, so nothing is picked.
    Replace("TowerGacha", "idx,group,name,reward_type,reward_idx,reward_value,probability\n"
                          "1,1,a,2,7,1,1\n2,2,a,2,8,1,1\n3,3,a,1,7,1,0");
    Replace("RandomCard", "random_idx,order,type,manage_type,grade,ratio\n7,1,0,0,3,1");
    Replace("ManagerBasic", "manager_idx,manage_type,manage_grade,show_type\n1001,3,1,0\n1002,4,3,0");
    const int cards = CardsOf(1001) + CardsOf(1002);
    // No manager of the grade drawn; an empty card group; a group that weighs nothing.
    for (const char* group : {"1", "2", "3"}) {
        SCOPED_TRACE(group);
        Play(std::string("grant 9 ") + group + " 1\n wait 1\n expect hidden PopupTowerGachaReward");
    }
    Play("expect warned \"card group 7 gives no manager\"\n expect warned \"card group 8 gives no manager\"");
    EXPECT_EQ(CardsOf(1001) + CardsOf(1002), cards);
    // The value that stands for no manager must not be saved as if it were a manager that the
    // player owns.
    EXPECT_EQ(CardsOf(ProjectUtility::NoTowerManager), 0);
}

} // namespace
