/*
 * Checks how quests count their progress, are claimed, are restored from a save and are shown. The
 * counting tests hand a quest record of their own to WatchQuestProgress, change the game by script
 * commands or direct calls, and then read the record's progress. Where a test needs certain
 * quests, it replaces the table first and creates the quest system again afterwards, so that the
 * records follow the new rows.
 */
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/QuestKind.h"
#include "game/quests/QuestProgress.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/screens/HUDQuest.h"
#include "game/quests/screens/HUDQuestComponent.h"
#include "game/quests/screens/PopupquestDetail.h"
#include "game/quests/screens/QuestLook.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/QuestData.h"
#include "game/userdata/records/RouletteData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

// The stage's quest of order 1 is active while that of order 2 still waits, so one test can
// compare both states side by side.
constexpr int ActiveOrder = 1;
constexpr int WaitingOrder = 2;

class QuestTest : public GameTest {
protected:
    static GameRoot& Root() { return GameRoot::Instance(); }

    /// A quest of the test's own, which is active or not as the stage's quest of that order is.
    Shared<QuestData> Watch(int kind, int object, int order = ActiveOrder) {
        const Shared<QuestData> quest = std::make_shared<QuestData>(order);
        WatchQuestProgress(watches, quest, {.quest_type = kind, .quest_object_idx = object});
        return quest;
    }

    // The watches that Watch starts are bound to this one lifetime, which lasts as long as the
    // fixture.
    Lifetime watches;
};

// A facility's level or slots read the same for both orders, while earnings, spending, level-ups
// and cards stay at 0 for the waiting one.
TEST_F(QuestTest, EachKindCountsItsOwnSource) {
    Play("stage 5\n floors 2\n grant 3 1001 1\n slots 1002 2");
    using enum QuestKind::Value;
    const struct {
        int kind;
        int object;
        int whileActive;
        int whileWaiting;
    } cases[] = {
        {FacilityLevel, 1000, 7, 7}, {AllFacilityLevels, -1, 12, 12}, {CurrencyEarned, 2, 110, 0},
        {CurrencySpent, 102, 30, 0}, {CurrencySpent, 3, 4, 0},        {CurrencyEarned, 6, 0, 0},
        {ManagersPlaced, -1, 2, 2},  {ManagersOnFacility, 200, 1, 1}, {SlotsOnFacility, 1002, 2, 2},
        {SlotsAdded, -1, 1, 1},      {ManagerLevelUps, -1, 3, 0},     {ManagersAtLevel, 3, 1, 1},
        {CardsGained, -1, 5, 0},
    };
    std::vector<std::pair<Shared<QuestData>, Shared<QuestData>>> quests;
    // The watches start before the changes below and after the setup, so the card of manager 1001
    // that the setup grants is not among the 5 expected.
    for (const auto& test : cases)
        quests.emplace_back(Watch(test.kind, test.object), Watch(test.kind, test.object, WaitingOrder));

    // For currency 2 the grants of 100 and 10 make 110 earned, and the -30 counts as 30 spent
    // instead of lowering that sum. Cards work alike: 2 and 3 make 5, whatever the -1 takes away.
    Play("level 1000 7\n grant 1 2 100\n grant 1 2 -30\n grant 1 2 10\n grant 1 3 9\n grant 1 3 -4\n grant 1 6 5\n"
         "grant 3 1001 2\n grant 3 1001 -1\n grant 3 1007 3\n slots 1002 3");
    // Manager 1001 goes up twice and 1007 once, which makes 3 level-ups but brings just one
    // manager to level 3.
    for (const int manager : {1001, 1001, 1007})
        CurMode().FindManager(manager)->ManagerLevelUp();
    // Neither sits in a workshop, where it might open a slot.
    Root().FacilityData(200)->EquipManager(0, 1001);
    Root().FacilityData(100)->EquipManager(1, 1007);

    for (size_t i = 0; i < quests.size(); ++i) {
        EXPECT_EQ(quests[i].first->QvProperty.Get(), cases[i].whileActive) << "kind " << cases[i].kind;
        EXPECT_EQ(quests[i].second->QvProperty.Get(), cases[i].whileWaiting) << "kind " << cases[i].kind;
    }
}

TEST_F(QuestTest, OneAutomatedFacilityStaysDoneWhileTheCountFollows) {
    Play("stage 2");
    const auto one = Watch(QuestKind::FacilityAutomated, 1000);
    const auto all = Watch(QuestKind::FacilitiesAutomated, -1);
    Play("seat 100 1007");
    EXPECT_EQ(one->QvProperty.Get(), 0);
    Play("seat 1000 1001");
    EXPECT_EQ(all->QvProperty.Get(), 2);

    Root().FacilityData(1000)->UnEquipManager(0);
    // The quest for a single facility keeps its 1 after the manager has left, while the count over
    // the facilities falls from 2 to 1.
    EXPECT_EQ(one->QvProperty.Get(), 1);
    EXPECT_EQ(all->QvProperty.Get(), 1);
}

TEST_F(QuestTest, SpinsCountFromNowOnAndSurviveTheRoulettesReset) {
    Play("stage 2");
    const auto roulette =
        std::make_shared<RouletteData>(std::make_shared<FacilityData>(Config::RouletteIdx, true), 3, 0, 0);
    roulette->Create();
    CurMode().EventData->RouletteData = roulette;
    const auto spins = Watch(QuestKind::RouletteSpins, Config::RouletteIdx);

    // The run count goes to 1, is reset and goes to 1 again. Progress read straight from it would
    // end at 1, so the quest has to add up the increases to reach 2.
    roulette->IncreaseRunCount();
    roulette->ResetRunCount();
    roulette->IncreaseRunCount();
    EXPECT_EQ(spins->QvProperty.Get(), 2);
}

TEST_F(QuestTest, BoughtPacksCountForTheActiveQuestAndItsSlotCanClaimIt) {
    Play("stage 6\n all-managers\n grant 4 50001 1");
    Kestovan::Tables::Instance()->set.Replace("StageQuest",
                                              "stage,order,quest_type,quest_value,reward_type,reward_idx,reward_value\n"
                                              "6,1,5,1,1,3,7\n6,2,5,1,1,3,7");
    // The records of stage 6 are cleared and created again once the table is replaced, so they
    // match its two rows, which differ in their order alone.
    Root().QuestSystem->ClearStage(6);
    Root().QuestSystem->Create();
    Find<HUDQuest>("HUDQuest")->Init();
    Play("until quest0");
    const auto slot = Find<HUDQuestComponent>("quest0");
    // The progress is still 0 of 1, so this call must claim nothing. Had it done so, order 2 would
    // be active and the pack bought below would count for that quest instead.
    slot->CompleteQuest();

    Play("tap ShopBtn\n tap PopupShop/cardTab\n tap ShopComponentCardPack[1]/OneBtn\n tap PopupGacha/BaseReward_btn\n"
         "gone PopupGacha\n back\n gone PopupShop\n expect quest-progress 1 == 1\n expect quest-progress 2 == 0\n"
         "remember before gems");
    slot->CompleteQuest();
    Play("tap PopupReward/receiveBtn\n gone PopupReward\n expect gems == $before + 7\n expect active-quest 0 == 2");

    // The slot now holds order 2, which this call takes as received. The table has no third quest,
    // so the slot ends up hidden.
    slot->CloseReward();
    Play("expect quests-received == 2\n expect hidden quest0");
}

TEST_F(QuestTest, LeavingMoneyBehindIsNotSpending) {
    Play("stage 2\n grant 1 1 500\n grant 1 1 -100");
    Kestovan::Tables::Instance()->set.Replace(
        "Achievement", "idx,order,achievement_type,achievement_type_target_idx,achievement_type_count\n1,1,2,1,1000");
    Root().AchievementSystem->Init();
    // The watch starts after the setup has taken 100 away, so that sum is not part of its count.
    const auto spent = Watch(QuestKind::CurrencySpent, Config::CurrencyID::Money);
    // The player still holds 500 - 100 = 400 here. Moving on to stage 3 drops it to 0, and neither
    // the quest nor the achievement may take that drop for spending.
    Root().InGameSystem->CheatGoToGameStage(3);
    EXPECT_EQ(CurMode().Money.Get(), 0);
    EXPECT_EQ(spent->QvProperty.Get(), 0);
    EXPECT_EQ(Root().AchievementSystem->GetProgress(1), 0);
}

TEST_F(QuestTest, ASaveFromAnotherTableIsFittedToThisOne) {
    Play("stage 1");
    CurMode().QuestData.clear();
    // Orders 5 and 6 are not in this stage's table and 102 is left out of the save; 1 and 101 are
    // marked as received.
    for (const int order : {1, 2, 3, 4, 5, 6, 101, 201, 202})
        CurMode().QuestData.push_back(std::make_shared<QuestData>(order, "0", order == 1 || order == 101));
    CurMode().QuestActiveOrders = {6, -1, 202};
    Root().QuestSystem->Create();

    std::vector<int> orders;
    for (const auto& quest : CurMode().QuestData)
        orders.push_back(quest->QuestOrder);
    // Records that still have a row keep their places, and the one for 102 is added at the end, so
    // the list is not sorted by order.
    EXPECT_THAT(orders, ElementsAre(1, 2, 3, 4, 101, 201, 202, 102));
    // Order 6 is gone, so its slot gets 2, the first of its row of quests that is not yet
    // received. The slot at -1 stays empty in this call, although 102 now has a record; the next
    // Create fills it.
    EXPECT_THAT(CurMode().QuestActiveOrders, ElementsAre(2, -1, 202));

    Root().QuestSystem->Create();
    EXPECT_THAT(CurMode().QuestActiveOrders, ElementsAre(2, 102, 202));
}

TEST_F(QuestTest, AQuestThatTheTableNoLongerHasKeepsNoPicturesOfTheOneBefore) {
    Play("stage 2\n until quest0/questIconFront\n tap quest0\n until PopupquestDetail/QuestIconFront\n"
         "expect shown PopupquestDetail/Shortcut_btn");
    // The quest gets a record but has no row in the table. The slot and the popup showed a real
    // quest just before, so pictures left over from it would still be visible.
    CurMode().QuestData.push_back(std::make_shared<QuestData>(99));
    Find<HUDQuestComponent>("quest0")->Set(99, false);
    Find<PopupquestDetail>("PopupquestDetail")->Set(99);
    Play("expect hidden quest0/questIconFront\n expect hidden quest0/questIconBack\n"
         "expect hidden PopupquestDetail/QuestIconFront\n expect hidden PopupquestDetail/QuestIconBack\n"
         "tap PopupquestDetail/Shortcut_btn\n expect shown PopupquestDetail");
}

TEST_F(QuestTest, TheClaimThatMakesAnAdvertDueIsAnnouncedAndFollowedByIt) {
    Play("stage 6\n receive-quests 2\n finish-quest 3");
    QuestSystem& quests = *Root().QuestSystem;
    // With 2 quests received, the fourth claim is not the next one and no advert is due. After the
    // third it is, and the reward popup announces the advert before it is closed.
    quests.interstitial_reward_count = 4;
    EXPECT_FALSE(quests.IsInterstitialAd());
    Play("receive-quests 3\n finish-quest 4\n until PopupReview\n wait 1\n back\n tap quest0\n tap Reward_btn\n"
         "until PopupReward/interstitialText\n tap PopupReward/receiveBtn\n until StandInAdvert");
    EXPECT_EQ(QuestSystem::ReceivedCount(), 4);
}

TEST_F(QuestTest, TextsNameTheObjectAndBarsFillOnlyAtTheTarget) {
    Launch();
    EXPECT_EQ(ProjectUtility::GetChangePromiseString("{quest_object_idx} {quest_value}", 1000, 12345), "Bakery 12.3a");
    EXPECT_EQ(ProjectUtility::GetChangePromiseString("{quest_object_idx}", 3, 1), "Gems");
    EXPECT_EQ(ProjectUtility::GetChangePromiseString("{quest_object_idx}", 200, 1), "Coin Vault");
    EXPECT_EQ(ProjectUtility::GetChangePromiseString("{quest_object_idx_origin}", 3, 1), "3");
    // The true share is 0.999, which could be drawn as a full bar, so it is cut to 0.99 while the
    // target is not reached.
    EXPECT_FLOAT_EQ(QuestLook::Share(999, 1000), 0.99f);
}

} // namespace
