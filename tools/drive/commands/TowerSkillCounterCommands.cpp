// What stands of a boss's skill for the player to break: its counters, blocks, cages or shield.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/commands/TowerBattleCommands.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/MiniGameSkillClicker.h"
#include "game/tower/battle/skills/MiniGameSkillClickerIce.h"
#include "game/tower/battle/skills/SkillShield.h"
#include "game/tower/battle/skills/SkillSkull.h"

#include <algorithm>

namespace Drive {

namespace {

/// The taps that take `hp` off at `damage` a tap.
BigInt TapsFor(const BigInt& hp, const BigInt& damage) {
    // Something already broken needs no taps. This also keeps zero and negative hit points out of
    // the division below.
    if (hp <= BigInt())
        return BigInt();
    // Rounds up, since a last partial tap is still a tap: 10 hit points at 3 a tap give 12 / 3 =
    // 4, and 9 give 11 / 3, cut to 3. With no damage the division is avoided and the hit points
    // themselves are returned.
    return damage > BigInt() ? (hp + damage - BigInt(1)) / damage : hp;
}

/// What the next object to break still asks: all the skulls go together, the rest one after another.
BigInt TapsLeft(const Ref<MiniGameBossSkillBase>& skill) {
    const BigInt damage = Battle()->GetDamage();
    // Skulls and shields keep their hit points on the skill itself, so they are handled before the
    // search for clicker objects among the child nodes.
    if (const Ref<SkillSkull> skull = skill.As<SkillSkull>()) {
        BigInt most;
        // One tap counts against every skull, so the strongest decides. Skulls of 30, 50 and 20 at
        // 20 a tap need 3 taps, for the 50.
        for (const BigInt& hp : skull->HpList())
            most = std::max(most, hp);
        return TapsFor(most, damage);
    }
    if (const Ref<SkillShield> shield = skill.As<SkillShield>())
        return TapsFor(shield->Hp(), damage);
    // Only the first object still standing counts, in the order the nodes are returned. Objects
    // that are not initialised yet are passed over.
    for (const Ref<MiniGameSkillClicker>& object : skill->GetNode().GetComponentsInChildren<MiniGameSkillClicker>())
        if (object->IsInit() && !object->IsBroken())
            // Ice gives a piece a tap, whatever the damage.
            return object.As<MiniGameSkillClickerIce>() ? object->Hp() : TapsFor(object->Hp(), damage);
    // Reached when the skill has no object left to break, or none initialised yet.
    return BigInt();
}

// Returns the battle's unit in a slot counted from 0. A slot outside the list and an empty slot
// both fail, so the callers can use the unit without a null check.
Ref<MiniGameLumpet> Unit(int slot) {
    const auto& units = Battle()->GetTowerLumpetList();
    if (slot < 0 || slot >= static_cast<int>(units.size()) || !units[slot])
        Fail("the battle has no unit in slot {}", slot);
    return units[slot];
}

// Counts what is left to break, choosing among skulls, shield and clicker objects in the same
// order as TapsLeft. Unlike TapsLeft it counts every object, not only the next one.
int Standing(const Ref<MiniGameBossSkillBase>& skill) {
    // A skull stays in the list at zero hit points, so the list's size is not enough: 0, 5 and 12
    // count as two standing.
    if (const Ref<SkillSkull> skull = skill.As<SkillSkull>())
        return static_cast<int>(std::ranges::count_if(skull->HpList(), [](const BigInt& hp) { return hp > BigInt(); }));
    // A shield is a single object, so the answer is 1 until its hit points are gone.
    if (const Ref<SkillShield> shield = skill.As<SkillShield>())
        return shield->Hp() > BigInt() ? 1 : 0;
    int standing = 0;
    for (const Ref<MiniGameSkillClicker>& object : skill->GetNode().GetComponentsInChildren<MiniGameSkillClicker>())
        if (object->IsInit() && !object->IsBroken())
            ++standing;
    return standing;
}

} // namespace

DRIVE_VALUE("tower-skill-hp",
            "the hit points that each object of the boss's skill that runs starts with, 0 while none runs", [] {
                // This is the value the skill calculates for an object, not what remains of one;
                // tower-skill-taps follows the remaining hit points.
                const Ref<MiniGameBossSkillBase> skill = Running();
                return skill ? skill->CalcHp() : BigInt();
            });
DRIVE_VALUE("tower-skill-standing",
            "how many skulls, blocks, cages, shields or other objects of the boss's skill that runs still stand to be "
            "broken, 0 while none runs",
            [] {
                const Ref<MiniGameBossSkillBase> skill = Running();
                return skill ? Standing(skill) : 0;
            });

DRIVE_VALUE(
    "tower-skill-taps",
    "the taps that the next object of the boss's skill that runs still needs to break, all its skulls together; "
    "0 while none runs",
    [] {
        const Ref<MiniGameBossSkillBase> skill = Running();
        return skill ? TapsLeft(skill) : BigInt();
    });
DRIVE_VALUE("tower-unit-warned SLOT", "that unit's warning marker shows: a boss's skill names it", [](int slot) {
    // A unit without a marker node reads as not warned, the same as one whose marker is inactive.
    const Ref<Node> marker = Unit(slot)->GetNode().Find("warningObj");
    return marker && marker->IsActive();
});
DRIVE_VALUE("tower-unit-debuffed SLOT IDX", "that unit carries an effect of that TowerSkill row",
            [](int slot, int idx) {
                // Several effects of the same row on one unit still give a plain true.
                return std::ranges::count(Unit(slot)->SkillEffectList(), idx, &TowerSkillEffect::skillIdx) > 0;
            });
DRIVE_VALUE("tower-debuffed IDX", "how many of the battle's units carry an effect of that TowerSkill row", [](int idx) {
    int struck = 0;
    // Empty slots are skipped here, where Unit() would fail on them. Each unit adds at most one
    // however many matching effects it carries, so two effects on one unit and one on another give
    // 2.
    for (const Ref<MiniGameLumpet>& unit : Battle()->GetTowerLumpetList())
        if (unit && std::ranges::count(unit->SkillEffectList(), idx, &TowerSkillEffect::skillIdx) > 0)
            ++struck;
    return struck;
});

} // namespace Drive
