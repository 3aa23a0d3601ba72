/*
 * Runs a cage whose pillars vanish as taps wear it down. `Init` turns the hit points into a step
 * size, taps lower `hp` through the base class, and the next playing frame compares the damage
 * with that step and hides pillars to match. The last pillars need no hiding of their own:
 * breaking the cage deactivates the whole object and then shows the unit's message.
 */
#include "game/tower/battle/skills/MiniGameSkillClickerJail.h"

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/SoundPlayer.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/TowerSlotFloating.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/TowerSkillParticles.h"

#include <algorithm>

REGISTER_COMPONENT(MiniGameSkillClickerJail)

namespace {

constexpr int PillarShares = 9;

} // namespace

void MiniGameSkillClickerJail::Init(const BigInt& hp_, float timer_, Callback<> endAction_) {
    // `interval` is worked out from `maxHp`, which this call sets.
    MiniGameSkillClicker::Init(hp_, timer_, std::move(endAction_));
    // A cage of fewer hit points than it has shares still loses a pillar for each point that goes.
    interval = std::max(1, (maxHp / BigInt(PillarShares)).ToInt());
    count = 0;
}

void MiniGameSkillClickerJail::InitTarget(const Ref<MiniGameLumpet>& unit) {
    target = unit;
}

void MiniGameSkillClickerJail::Update() {
    if (!isInit || !Playing() || IsBroken())
        return;
    timer -= BattleDeltaTime();
    // The cage shows no number, but its ring empties with the jail's time.
    ShowTimeLeft();
    // With 100 hit points `interval` is 11, so 30 points of damage give 30 / 11 = 2 pillars gone.
    // Counting from the total damage lets one strong tap take several pillars at once.
    const int broken = ((maxHp - hp) / BigInt(interval)).ToInt();
    if (broken == count)
        return;
    count = broken;
    Log::Info("jailCount : {}", count);
    // The count can pass the number of pillars: 17 hit points give an `interval` of 1, so 16
    // points of damage count as 16.
    const int gone = std::min(count, static_cast<int>(pillar.size()));
    for (int i = 0; i < gone; ++i)
        pillar[i]->SetActive(false);
}

void MiniGameSkillClickerJail::OnClick(Vec2 touchPosition) {
    if (!isInit || !Playing())
        return;
    const Vec2 at = GetNode().Position();
    MiniGameSkillClicker::OnClick(touchPosition);
    PlaySound("effect_tower_prison_touch");
    PlaySkillParticle<JailParticle>(at);
    for (const Ref<Animator>& animation : hitAni)
        if (animation)
            animation->Play("Hit");
}

void MiniGameSkillClickerJail::ClickerDisable() {
    MiniGameSkillClicker::ClickerDisable();
    if (target)
        if (const Ref<TowerSlotFloating> floating = target->FloatingUi())
            floating->ShowMessage(Tr("str_tower_monster_skill_success"));
}
