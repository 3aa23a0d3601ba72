/*
 * Plays tower battles in a running game and checks their states, clock, damage, rewards, tickets,
 * package offers, targets and boss phases. The fixture prepares the player, starts a battle by
 * script and lets time pass; the tests then call the tower directly, or set the boss's hit points
 * and the clock with the tower-boss-hp and tower-time steps. A battle goes from Ready to Playing
 * when the countdown ends, may stop in Pause, and finishes in End. What it leaves behind is read
 * from the player's TowerData. The last three tests call static rules and need no running game.
 */
#include "game/tower/battle/MiniGameTower.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameSystem.h"
#include "game/tower/battle/PopupTowerPause.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"
#include "platform/Locations.h"
#include "support/GameTest.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

using State = MiniGameTower::TowerState;

/// A player with four Lumpets and a full stock of tickets, who has seen the battle's lesson.
class TowerBattleTest : public GameTest {
protected:
    void SetUp() override {
        Play("stage 2\nlumpet 1\nlumpet 2\nlumpet 3\nlumpet 4\ntower-tickets 5");
        GameRoot::Instance().TutorialSystem->TutoClear("63");
    }

    static TowerData& Tower() { return *UserData().towerData; }
    static Ref<MiniGameTower> Battle() { return TowerBattle(); }

    /// Stage `idx` fought from its first tap on.
    Ref<MiniGameTower> Fight(int idx) {
        Play("tower-battle " + std::to_string(idx));
        // Just past the countdown of four seconds; a tap made before its end would be lost.
        session.Wait(4.1);
        EXPECT_EQ(Battle()->State().Get(), State::Playing);
        return Battle();
    }

    // Goes straight to the battle, so no popup or button can catch the tap.
    void Tap() { Battle()->OnClick({540, 900}); }
};

TEST_F(TowerBattleTest, TheCountdownHoldsTheBattleForFourSecondsAndTheTicketIsSpentAtOnce) {
    Play("tower-battle 1");
    const Ref<MiniGameTower> tower = Battle();
    const BigInt full = tower->Boss()->Hp().Get();
    EXPECT_EQ(tower->State().Get(), State::Ready);
    // One of the five tickets is gone although the battle is still Ready.
    EXPECT_EQ(Tower().ticketCount.Get(), 4);

    // 3.8 seconds fall short of the countdown, and the 0.3 further down pass it. Until then a tap
    // takes no hit points and the clock stands at exactly the full time, hence the comparison of
    // floats for equality.
    session.Wait(3.8);
    Tap();
    EXPECT_EQ(tower->State().Get(), State::Ready);
    EXPECT_EQ(tower->Boss()->Hp().Get(), full);
    EXPECT_EQ(tower->GameTime().Get(), static_cast<float>(tower->StageData().stage_clear_time));

    session.Wait(0.3);
    EXPECT_EQ(tower->State().Get(), State::Playing);
    Tap();
    EXPECT_EQ(tower->Boss()->Hp().Get(), full - tower->GetDamage());
    EXPECT_LT(tower->GameTime().Get(), static_cast<float>(tower->StageData().stage_clear_time));
}

TEST_F(TowerBattleTest, ABattleWhoseLessonCannotShowStillStartsAndCountsDownOnce) {
    // The lesson's map cannot be loaded, so the lesson ends as soon as it starts.
    TutorialSystem& tutorials = *GameRoot::Instance().TutorialSystem;
    tutorials.LoadMapData[TutorialSystem::Tutorial_Tower_3] = "Tutorial_Tower_Missing";
    tutorials.InitTuto(TutorialSystem::Tutorial_Tower_3);
    Play("tower-battle 1");
    const Ref<MiniGameTower> tower = Battle();
    session.Wait(4.1);
    EXPECT_EQ(tower->State().Get(), State::Playing);

    // A second start, as a lesson's step would make, neither restarts the count nor subscribes the taps again.
    tower->TutorialGameStart();
    // Read after the second start, so that the tap must cost exactly one GetDamage. A battle
    // thrown back to Ready would lose nothing, and a tap counted twice would cost double.
    const BigInt before = tower->Boss()->Hp().Get();
    Tap();
    EXPECT_EQ(tower->Boss()->Hp().Get(), before - tower->GetDamage());
    EXPECT_EQ(tower->State().Get(), State::Playing);
}

TEST_F(TowerBattleTest, AWinIsPaidOnceHoweverOftenTheBossIsHitAfterIt) {
    const Ref<MiniGameTower> tower = Fight(1);
    const BigInt coins = Tower().towerCoin.Get();
    Play("tower-boss-hp 1");
    // A unit's skill on every target strikes once for each; the queue runs the first in the very frame in which time
    // runs out.
    tower->AddActionQueue([tower] {
        // The first hit kills the boss, which has 1 hit point left; the second falls on a battle
        // already won and must not pay again.
        tower->Damage(100);
        tower->Damage(100);
    });
    // Time runs out in the same frame as the kill. The queued hits come first, so the battle
    // counts as won and the stage is recorded as cleared.
    Play("tower-time 0.001");

    EXPECT_EQ(tower->State().Get(), State::End);
    EXPECT_EQ(Tower().towerCoin.Get(), coins + BigInt(tower->StageData().first_reward_value[0]));
    ASSERT_EQ(Tower().clearStage.size(), 1u);
    EXPECT_EQ(Tower().clearStage[0].idx, 1);

    // Nor does anything that comes after the end: the boss keeps the hit points that the kill left it.
    const BigInt left = tower->Boss()->Hp().Get();
    // A second end must change nothing: state, coins and cleared stages stay as the win left them.
    tower->EndGame(false, false);
    tower->Damage(100);
    EXPECT_EQ(tower->State().Get(), State::End);
    EXPECT_EQ(tower->Boss()->Hp().Get(), left);
    EXPECT_EQ(Tower().towerCoin.Get(), coins + BigInt(tower->StageData().first_reward_value[0]));
    EXPECT_EQ(Tower().clearStage.size(), 1u);
}

TEST_F(TowerBattleTest, TheFirstLossOnTimeOffersOneRetryAndAPaidOneTapsHarder) {
    const Ref<MiniGameTower> tower = Fight(2);
    // Taken before the retry, as GetDamage is higher after it.
    const BigInt tap = tower->GetDamage();
    Play("tower-time 0.001");
    // Pause rather than End, since the battle waits for an answer to the offer. Retry stays false
    // until the offer is taken.
    EXPECT_EQ(tower->State().Get(), State::Pause);
    EXPECT_FALSE(tower->Retry());

    tower->RewardRetry(true);
    EXPECT_EQ(tower->State().Get(), State::Playing);
    EXPECT_EQ(tower->GameTime().Get(), static_cast<float>(DefineValue("lumpet_tower_add_challeng_time")));
    // The tunable is a percentage on top of the old damage. The product is formed before the
    // division, which cuts: a tap of 15 with 50 percent would give 15 + 750 / 100 = 22, while 50 /
    // 100 on its own would be 0.
    EXPECT_EQ(tower->GetDamage(), tap + tap * BigInt(DefineValue("lumpet_tower_add_challeng_power")) / BigInt(100));

    // With the retry used up, the same loss goes straight to End, and stage 2 is noted for a
    // package offer.
    Play("tower-time 0.001");
    EXPECT_EQ(tower->State().Get(), State::End);
    EXPECT_TRUE(Tower().clearStage.empty());
    EXPECT_EQ(Tower().packageAssignStage, std::vector<int>{2});
    // The retry cost no ticket.
    EXPECT_EQ(Tower().ticketCount.Get(), 4);
}

TEST_F(TowerBattleTest, GivingUpEndsTheBattleWithoutAPackageAndResumingGoesOn) {
    const Kestovan::TowerStageData& stage = *Kestovan::Tables::GetTable<Kestovan::TowerStage>()->Find(
        [](const Kestovan::TowerStageData& row) { return row.idx == 2; });
    // Won before with its first and third conditions.
    Tower().clearStage.emplace_back(2, std::vector{stage.stage_clear_condition[0], stage.stage_clear_condition[2]});
    const Ref<MiniGameTower> tower = Fight(2);
    tower->Pause();
    Play("until PopupTowerPause\nwait 0.5");
    // The stars follow the order of the stage's conditions. The earlier win holds the first and
    // the third, so the middle star stays dark.
    EXPECT_EQ(ShownStars(*Find("PopupTowerPause")), (std::vector{true, false, true}));
    const float left = tower->GameTime().Get();
    ASSERT_FALSE(tower->BgAnimationList().empty());
    // One sprite of the first background animation stands for the moving background. Its origin,
    // taken to world space, shows any movement of its parents too, and must not have changed after
    // a second of pause.
    const Ref<Node> piece = &tower->BgAnimationList()[0]->GetComponentsInChildren<SpriteRenderer>().at(0)->GetNode();
    const Vec2 held = piece->LocalToWorld().Apply(Vec2{});
    session.Wait(1);
    EXPECT_EQ(tower->GameTime().Get(), left);
    EXPECT_EQ(tower->TimeScale(), 0);
    EXPECT_EQ(piece->LocalToWorld().Apply(Vec2{}), held);

    // The back key on the pause goes on with the battle, as its resume button does.
    Play("back\ngone PopupTowerPause");
    EXPECT_EQ(tower->State().Get(), State::Playing);
    EXPECT_EQ(tower->TimeScale(), 1);

    tower->Pause();
    Play("until PopupTowerPause\nwait 0.5\ntap PopupTowerPause/giveUpBtn\ngone PopupTowerPause");
    EXPECT_EQ(tower->State().Get(), State::End);
    // A loss on time would have noted stage 2 here; giving up does not.
    EXPECT_TRUE(Tower().packageAssignStage.empty());
}

TEST_F(TowerBattleTest, ConditionsMetInAnyClearAddUpAndARepeatPaysTheRepeatRewards) {
    Ref<MiniGameTower> tower = Fight(1);
    // A copy, so that the conditions and rewards compared below do not depend on what Replay does
    // to the tower.
    const Kestovan::TowerStageData stage = tower->StageData();
    // Stage 1 asks for a win, some seconds left and a type in the team; a first win with no time left meets the first
    // and perhaps the last.
    Play("tower-time 0.5\ntower-boss-hp 1");
    // Wins with at most half a second on the clock, too little for the second condition.
    Tap();
    ASSERT_EQ(tower->State().Get(), State::End);
    const std::set<int> first = Tower().clearStage.at(0).conditions;
    EXPECT_TRUE(first.contains(stage.stage_clear_condition[0]));
    EXPECT_FALSE(first.contains(stage.stage_clear_condition[1]));

    const BigInt coins = Tower().towerCoin.Get();
    // The same tower fights a new battle: it takes another ticket and counts down again. This time
    // the clock is not cut short, so the win meets the second condition.
    tower->Replay();
    EXPECT_FALSE(tower->FirstTime());
    session.Wait(4.1);
    Play("tower-boss-hp 1");
    Tap();
    ASSERT_EQ(Tower().clearStage.size(), 1u);
    std::set<int> both = first;
    both.insert(stage.stage_clear_condition[1]);
    // The record is merged, not replaced: the second condition joins those of the first win, and
    // the stage keeps its single entry.
    EXPECT_EQ(Tower().clearStage[0].conditions, both);
    EXPECT_EQ(Tower().towerCoin.Get(), coins + BigInt(stage.reward_value[0]));
    EXPECT_EQ(Tower().ticketCount.Get(), 3);
}

TEST_F(TowerBattleTest, ADefeatOffersPackagesFarFromTheLastOfferAndShowsThemOnceButAfterTheFirstStage) {
    Play("tower-tickets 9");
    struct Case {
        int idx;
        // The whole list after this fight. The turns share one player, so earlier offers stay in
        // it and the next stage is measured against the last of them: 10 is nine stages from 1 and
        // is added.
        std::vector<int> offeredAt;
        // False for stage 1 although it enters the list, and false for 13, which is not added at
        // all.
        bool shown;
    };
    // Stage 13 lies within four stages of the offer made at 10; 15 lies five away.
    for (const Case& c :
         {Case{1, {1}, false}, Case{10, {1, 10}, true}, Case{13, {1, 10}, false}, Case{15, {1, 10, 15}, true}}) {
        const Ref<MiniGameTower> tower = Fight(c.idx);
        // Lost on time, and the offer of more time closed.
        Play("tower-time 0.001");
        tower->TowerEnd(false, false);
        EXPECT_EQ(Tower().packageAssignStage, c.offeredAt) << "stage " << c.idx;
        EXPECT_EQ(tower->ShowAssignPackage(), c.shown) << "stage " << c.idx;
        // Opens the offer if one is due and clears the flag, which is what keeps it from being
        // shown again.
        tower->CheckAssignPackage();
        EXPECT_FALSE(tower->ShowAssignPackage()) << "an offer is shown once";
        session.Wait(0.5);
        // The popup may not exist on turns that show no offer, so the reference is tested before
        // IsShown is called.
        const Ref<PopupPackageStarter> offer = Screens().GetUI<PopupPackageStarter>();
        EXPECT_EQ(offer && offer->IsShown(), c.shown) << "stage " << c.idx;
        // Leaves no popup open that the next turn could mistake for its own offer.
        Screens().ClosePopupAll();
        session.Wait(1);
    }
}

TEST_F(TowerBattleTest, TheTicketClockStartsWhenAFullStockIsBrokenIntoWhateverTheStock) {
    std::ifstream file(Locations::Content() / "tables" / "Define.csv");
    std::stringstream defines;
    defines << file.rdbuf();
    // Replace swaps the whole table, so the text from the content folder is kept for the other
    // tunables and only the full stock goes from 5 to 3.
    Kestovan::Tables::Instance()->set.Replace(
        "Define",
        std::regex_replace(defines.str(), std::regex("lumpet_tower_ticket_count,5"), "lumpet_tower_ticket_count,3"));
    const DateTime never;
    struct Case {
        int held;
        bool clockStarts;
    };
    // Only the step from 3 to 2 breaks into a full stock. From 5 and 4 the stock is still full
    // afterwards, and at 2 it was already short, so the time is left alone.
    for (const Case& c : {Case{3, true}, Case{5, false}, Case{4, false}, Case{2, false}}) {
        Tower().ticketCount.Set(c.held);
        // Cleared on each turn, or the time set by the first case would make the later ones look
        // started.
        Tower().lastTicketTime = never;
        MiniGameTower::ConsumeTicket();
        EXPECT_EQ(Tower().ticketCount.Get(), c.held - 1);
        EXPECT_EQ(Tower().lastTicketTime.IsSet(), c.clockStarts) << "from " << c.held;
    }
}

TEST_F(TowerBattleTest, TargetListsTakeTheRightUnits) {
    using Target = Kestovan::TowerSkillTarget;
    const Ref<MiniGameTower> tower = Fight(1);
    const auto& units = tower->GetTowerLumpetList();
    const Ref<MiniGameLumpet> caster = units[0];
    // A set of pointers drops repeats, so equal sizes mean that no unit is in the list twice.
    const auto distinct = [](const std::vector<Ref<MiniGameLumpet>>& list) {
        std::set<const MiniGameLumpet*> seen;
        for (const auto& unit : list)
            seen.insert(unit.Get());
        return seen.size() == list.size();
    };

    // The last argument says whether the caster is to be included. MySelf returns the caster even
    // with false; with All it decides between four units and three.
    EXPECT_EQ(tower->GetTargetList(caster, Target::MySelf, false), std::vector{caster});
    EXPECT_EQ(tower->GetTargetList(caster, Target::All, true), units);
    EXPECT_EQ(tower->GetTargetList(caster, Target::All, false).size(), 3u);
    EXPECT_TRUE(tower->GetTargetList(caster, Target::SkillResult, true).empty());
    EXPECT_TRUE(tower->GetTargetList(caster, Target::None, true).empty());
    const int casterType = caster->BasicData()->lumpet_type;
    // A Lumpet type doubles as a target: cast to the enum, it picks the units of that type, with
    // or without the caster.
    const auto sameType = tower->GetTargetList(caster, static_cast<Target>(casterType), true);
    EXPECT_TRUE(
        std::ranges::all_of(sameType, [&](const auto& u) { return u->BasicData()->lumpet_type == casterType; }));
    EXPECT_NE(std::ranges::find(sameType, caster), sameType.end());
    const auto others = tower->GetTargetList(caster, static_cast<Target>(casterType), false);
    EXPECT_EQ(others.size(), sameType.size() - 1);
    // The draws are random, so they are repeated to give a unit drawn twice or a wrong size a
    // chance to show.
    for (int draw = 0; draw < 20; ++draw) {
        const auto two = tower->GetTargetList(caster, Target::RandomTwo, false);
        EXPECT_EQ(two.size(), 2u);
        EXPECT_TRUE(distinct(two));
        const auto some = tower->GetTargetList(caster, Target::RandomAll, false);
        EXPECT_TRUE(!some.empty() && some.size() <= 4 && distinct(some));
        EXPECT_EQ(tower->GetTargetList(caster, Target::RandomOne, false).size(), 1u);
    }
}

TEST_F(TowerBattleTest, TheBossTakesOneSkillThresholdAHitAndItsMoneyShrinks) {
    // Must come before Fight, so that the boss is built from this row. It fixes the numbers used
    // below: 1000 hit points, 100 more per level, two skills, and thresholds at 70 and 40 percent.
    Kestovan::Tables::Instance()->set.Replace(
        "TowerMonster", "idx,name,icon,resource,resource_phase,resource_die,hp,hp_inc,monster_grade,type,skill_idx,"
                        "condition,skill_casting_text,debuff_fail_text,debuff_success_text\n"
                        "13001,str_tower_monster_puddle,Tower_Icon_Puddle,Tower_Puddle,Tower_Puddle_Phase,"
                        "Tower_Puddle_Die,1000,100,1,3,901;902,70;40,,,");
    const Ref<MiniGameTower> tower = Fight(1);
    const Ref<MiniGameBoss> boss = tower->Boss();
    // The rest means nothing unless stage 1 fights the monster of the replaced row.
    ASSERT_EQ(tower->StageData().monster_idx, 13001);
    const BigInt full(1000 + 100 * (tower->StageData().monster_lv - 1));
    EXPECT_EQ(boss->MaxHp(), full);
    EXPECT_EQ(tower->GetBossHp(), full);
    // At full hit points the boss shows piece 4 and the Lumpets piece 1. At 30 percent, where
    // MoneyStep gives 1, it is the other way round, so the two numbers add up to five both times.
    EXPECT_TRUE(tower->BoosMoneyBgList()[4]->IsActive());
    EXPECT_TRUE(tower->LumpetMoneyBgList()[1]->IsActive());

    // Below 70 % and 40 % at once: one threshold goes.
    Play("tower-boss-hp " + (full * BigInt(3) / BigInt(10)).ToString());
    // One threshold is left although 30 percent lies below both; it takes the next hit, down to 25
    // percent, to use it up.
    EXPECT_EQ(boss->HpCondition().size(), 1u);
    EXPECT_EQ(boss->SkillQueue().size(), 1u);
    EXPECT_EQ(boss->Img()->sprite.Key(), "Character/Tower_Puddle_Phase");
    EXPECT_TRUE(tower->BoosMoneyBgList()[1]->IsActive());
    EXPECT_FALSE(tower->BoosMoneyBgList()[4]->IsActive());
    EXPECT_TRUE(tower->LumpetMoneyBgList()[4]->IsActive());

    Play("tower-boss-hp " + (full / BigInt(4)).ToString());
    EXPECT_TRUE(boss->HpCondition().empty());
    Play("tower-boss-hp 0");
    EXPECT_EQ(boss->Img()->sprite.Key(), "Character/Tower_Puddle_Die");
}

TEST(MiniGameBossRules, HitPointsAtALevelAndTheMoneyStep) {
    Kestovan::TowerMonsterData row;
    row.hp = 1000;
    row.hp_inc = 100;
    // The increment counts from level 1, so level 3 has 1000 + 2 * 100 and level 1 the bare 1000.
    EXPECT_EQ(MiniGameBoss::HpAtLevel(row, 3), BigInt(1200));
    EXPECT_EQ(MiniGameBoss::HpAtLevel(row, 1), BigInt(1000));
    row.hp = 2'000'000'000;
    row.hp_inc = 100'000'000;
    // 2,000,000,000 + 9 * 100,000,000 is more than a 32-bit int holds, so the sum must be done in
    // a wider type.
    EXPECT_EQ(MiniGameBoss::HpAtLevel(row, 10), BigInt(int64_t{2'900'000'000}));

    struct Case {
        float ratio;
        int step;
    };
    // The step is five times the ratio, cut to a whole number: 0.99 gives 4.95 and so 4, and 0.19
    // gives 0.95 and so 0. A border belongs to the upper step, as 0.8 gives 4 and 0.79 only 3.
    for (const Case& c : {Case{1, 5}, Case{0.99f, 4}, Case{0.8f, 4}, Case{0.79f, 3}, Case{0.5f, 2}, Case{0.2f, 1},
                          Case{0.19f, 0}, Case{0.01f, 0}})
        EXPECT_EQ(MiniGameBoss::MoneyStep(c.ratio), c.step) << c.ratio;
}

TEST(MiniGameTowerRules, BackgroundPiecesAreNamedByFloorAndGroupInTwoDigits) {
    // Numbers below ten are padded with a zero, since the key must match the asset's name exactly.
    EXPECT_EQ(MiniGameTower::BgAnimKey(3, 2), "MiniGame/TowerBGAnimation/TowerBg_Boss03_02");
    EXPECT_EQ(MiniGameTower::BgAnimKey(12, 1), "MiniGame/TowerBGAnimation/TowerBg_Boss12_01");
}

TEST(MiniGameSystemRules, OnlyTheTowerHasAMode) {
    EXPECT_EQ(MiniGameSystem::AssetKey(MiniGameType::Tower), "Tower");
    // A number without a mode gives an empty key rather than an error.
    EXPECT_TRUE(MiniGameSystem::AssetKey(static_cast<MiniGameType>(2)).empty());
}

} // namespace
