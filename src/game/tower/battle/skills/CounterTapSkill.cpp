/*
 * Runs a boss skill whose objects must all be broken in time. `Init` places the objects, their
 * reports arrive at the non-const `Check`, and `Update` counts the time down. `isInit` gates that
 * countdown, and `cleared` hands an early success over to the next `Update`, which ends the skill.
 * Whichever comes first, the last break or the time-out, decides the outcome, since `CheckSkill`
 * acts only once.
 */
#include "game/tower/battle/skills/CounterTapSkill.h"

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/ContentError.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"

#include <algorithm>

namespace {

bool BattlePlaying() {
    const Ref<MiniGameTower> tower = TowerBattle();
    return tower && tower->State().Get() == MiniGameTower::TowerState::Playing;
}

} // namespace

void CounterTapSkill::Check() const {
    if (prefabObj.empty())
        throw ContentError("a counter-tap skill names no object to place (prefabObj)");
    // `Init` draws an index below the list's size for each object, and an empty list has none to
    // draw.
    if (spawnPoint.empty())
        throw ContentError("a counter-tap skill has no spawnPoint to place its objects at");
}

void CounterTapSkill::Init(const Kestovan::TowerMonsterSkillData& skillData_, const Ref<MiniGameBoss>& boss_) {
    MiniGameBossSkillBase::Init(skillData_, boss_);
    // Objects left from an earlier `Init` would stay in the list, and `AllBroken` would wait for
    // them too.
    Clear();
    cleared = false;
    const Ref<Node> self = &GetNode();
    for (int i = 0; i < skillData.number; ++i) {
        const Ref<MiniGameSkillClicker> clicker = prefabObj.Make(self);
        // Each draw is independent, so two objects may land on the same point.
        const Ref<Node>& point = spawnPoint[Dice().Exclusive(0, static_cast<int>(spawnPoint.size()))];
        clicker->SetPosition(point->Position());
        clicker->Init(ObjectHp(), static_cast<float>(skillData.time), {this, [this] { Check(); }});
        Launch(i, clicker);
        clickObjList.push_back(clicker);
    }
    if (WarnsTargets())
        for (const Ref<MiniGameLumpet>& unit : targetList)
            if (unit)
                unit->ShowWarning();
    isInit = true;
}

void CounterTapSkill::Clear() {
    // The list is emptied before the first object is destroyed, so nothing that this sets off can
    // find or change it halfway through the loop.
    for (const Ref<MiniGameSkillClicker>& clicker : std::exchange(clickObjList, {}))
        if (clicker)
            clicker->GetNode().Destroy();
}

bool CounterTapSkill::AllBroken() const {
    return std::ranges::all_of(clickObjList, [](const Ref<MiniGameSkillClicker>& clicker) {
        // An object that has gone some other way stands no more.
        return !clicker || clicker->IsBroken();
    });
}

void CounterTapSkill::Update() {
    // Stands before the playing test, so a skill already cleared ends even while the battle is
    // held.
    if (cleared) {
        cleared = isInit = false;
        EndSkill();
        return;
    }
    if (!isInit || !BattlePlaying())
        return;
    // Only time in play counts. A skill whose time is 0 is decided in its first step of play.
    timer -= BattleDeltaTime();
    if (timer <= 0) {
        isInit = false;
        CheckSkill(AllBroken());
        EndSkill();
    }
}

void CounterTapSkill::Check() {
    // Where the subclass asks for it, a report outside play is dropped; a later report or the
    // time-out then decides.
    if (ChecksOnlyWhilePlaying() && (!isInit || !BattlePlaying()))
        return;
    // With three objects the first two reports stop here and the third goes on; `cleared` stops
    // any that follow before the skill ends.
    if (cleared || !AllBroken())
        return;
    CheckSkill(true);
    cleared = true;
}
