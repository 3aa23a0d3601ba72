/*
 * Runs a set of counters side by side, with one index joining a counter to its hit points,
 * picture, hit animation and the unit in the same slot of the tower's list. Init rolls the hit
 * points and subscribes to the battle's taps. Click then lowers all standing counters together and
 * clears the skill when none is left, while Update runs the timer, swaps cracked pictures and
 * judges at the time-out. GetResultTarget reads the same hit points to name the units that are
 * still threatened.
 */
#include "game/tower/battle/skills/SkillSkull.h"

#include "engine/base/BigInt.h"
#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <string>

REGISTER_COMPONENT(SkillSkull)

namespace {

/// A counter stands over its unit's feet by this much.
constexpr float CounterLift = 0.3f;
constexpr const char* HitState = "Hit";
/// The skull below half its hit points, and below a tenth.
constexpr const char* CrackedOnce = "BossSkillLuck_02";
constexpr const char* CrackedTwice = "BossSkillLuck_03";

bool Playing(const Ref<MiniGameTower>& tower) {
    return tower && tower->State().Get() == MiniGameTower::TowerState::Playing;
}

} // namespace

void SkillSkull::Check() const {
    // The loops index these lists with one shared i, and ShowCount does so without a bounds test.
    if (sprite.size() != countObj.size() || hitAnim.size() != countObj.size())
        throw ContentError(fmt::format("the skulls have {} counters, {} pictures and {} hit animations",
                                       countObj.size(), sprite.size(), hitAnim.size()));
    // The battle has four units, and each counter stands over one.
    if (countObj.size() > 4)
        throw ContentError(
            fmt::format("the skulls have {} counters, more than the battle's four units", countObj.size()));
    for (const Ref<Animator>& animation : hitAnim)
        if (!animation->HasState(HitState))
            throw ContentError("a skull's animation has no state \"Hit\"");
}

void SkillSkull::Init(const Kestovan::TowerMonsterSkillData& row, const Ref<MiniGameBoss>& owner) {
    MiniGameBossSkillBase::Init(row, owner);
    SetTimerText();

    hpList.clear();
    maxHpList.clear();
    seventyCheck.assign(countObj.size(), true);
    thirtyCheck.assign(countObj.size(), true);
    const Ref<MiniGameTower> tower = TowerBattle();
    const BigInt share = CalcHp();
    for (size_t i = 0; i < countObj.size(); ++i) {
        // Each counter rolls its own number of tenths of the full amount: with a share of 200, a
        // roll of 3 gives 600 / 10 = 60, and a roll of 10 gives all 200.
        const BigInt hp = BigInt(Dice().Inclusive(1, 10)) * share / BigInt(10);
        hpList.push_back(hp);
        maxHpList.push_back(hp);
        // A counter whose slot has no unit keeps its own place, but it still has hit points and
        // must be brought down too.
        if (tower && i < tower->GetTowerLumpetList().size())
            if (const Ref<MiniGameLumpet>& unit = tower->GetTowerLumpetList()[i])
                countObj[i]->GetNode().SetPosition(unit->GetNode().Position() + Vec2{0, CounterLift});
        ShowCount(i);
    }

    // Every tap of the battle, wherever it lands; the same tap still hits the boss.
    if (tower)
        tower->Clicker().Subscribe({this, [this](Vec2) { Click(); }});
    // Set last: until then Click and Update return at once, so neither meets half-filled lists.
    isInit = true;
}

void SkillSkull::Click() {
    const Ref<MiniGameTower> tower = TowerBattle();
    // A tap that has just ended the battle, or cleared the skulls, counts no more.
    if (!isInit || isChecked || !Playing(tower))
        return;

    // Stays true unless a counter survives this tap; those already down are skipped and do not
    // count against it. With 50 damage, counters at 30, 80 and 0 become -20, 30 and 0, so the
    // skill goes on; the next tap brings the 30 to -20 and clears it.
    bool allDown = true;
    const BigInt damage = tower->GetDamage();
    for (size_t i = 0; i < hpList.size(); ++i) {
        if (hpList[i] <= BigInt())
            continue;
        hpList[i] = hpList[i] - damage;
        if (hpList[i] > BigInt())
            allDown = false;
        if (i < hitAnim.size())
            hitAnim[i]->Play(HitState, 0);
    }
    // The numbers are refreshed before the verdict, so the clearing tap still shows its zeros.
    for (size_t i = 0; i < hpList.size(); ++i)
        ShowCount(i);

    if (allDown) {
        CheckSkill(true);
        EndSkill();
    }
}

void SkillSkull::Update() {
    if (!isInit || isChecked || !Playing(TowerBattle()))
        return;

    // Reached only while the battle is playing, so the time left stands still otherwise.
    timer -= BattleDeltaTime();
    SetTimerText();
    if (timer <= 0) {
        const bool success = std::ranges::all_of(hpList, [](const BigInt& hp) { return hp <= BigInt(); });
        CheckSkill(success);
        EndSkill();
        return;
    }

    for (size_t i = 0; i < hpList.size() && i < sprite.size(); ++i) {
        const float ratio = hpList[i].ToFloat() / maxHpList[i].ToFloat();
        // The two tests are independent and run in this order. A counter that drops from 60 to 5
        // out of 100 has a ratio of 0.05 and passes both in one step, and the second picture is
        // the one that stays. Each flag lets its swap happen once.
        if (seventyCheck[i] && ratio < 0.5f) {
            seventyCheck[i] = false;
            sprite[i]->SetSprite(Config::GetTowerImg(CrackedOnce));
        }
        if (thirtyCheck[i] && ratio < 0.1f) {
            thirtyCheck[i] = false;
            sprite[i]->SetSprite(Config::GetTowerImg(CrackedTwice));
        }
    }
}

std::vector<Ref<MiniGameLumpet>> SkillSkull::GetResultTarget() {
    std::vector<Ref<MiniGameLumpet>> standing;
    const Ref<MiniGameTower> tower = TowerBattle();
    if (!tower)
        return standing;
    const std::vector<Ref<MiniGameLumpet>>& units = tower->GetTowerLumpetList();
    // Unit i is judged by counter i, the pairing Init used to place them. Units beyond the last
    // counter are left out, and so are empty slots.
    for (size_t i = 0; i < units.size() && i < hpList.size(); ++i)
        if (hpList[i] > BigInt() && units[i])
            standing.push_back(units[i]);
    return standing;
}

void SkillSkull::SetTimerText() {
    // The fraction is cut off, not rounded: 3.9 shows 3, and 0 already stands during the last
    // second. The clamp covers the step that takes the timer below zero.
    timerText->SetText(std::to_string(std::max(0, static_cast<int>(std::trunc(timer)))));
}

void SkillSkull::ShowCount(size_t i) const {
    // The stored value may be negative after a strong tap; only the shown number is clamped.
    countObj[i]->SetText(std::max(hpList[i], BigInt()).ToString());
}
