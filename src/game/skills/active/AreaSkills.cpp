/*
 * Casts that raise stats of the walkers around the caster. At the end of the cast Reach finds the
 * walkers, marks them with skill_idx and books the undoing for their exit, and Act then changes
 * the stats of those it returned. The mark keeps a second caster of the same skill from raising
 * them twice.
 */
#include "game/skills/active/AreaSkills.h"

#include "engine/base/Ref.h"
#include "game/skills/ILumpet.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LumpetTables.h"

namespace {

constexpr float Tenths = 10;

} // namespace

std::vector<Ref<InGameLumpet>> AreaSkill::Reach(int range) const {
    // A table range of 40 becomes 4.0, which as a squared distance reaches 2 units.
    std::vector<Ref<InGameLumpet>> reached =
        InGameTycoon::Current()->NearRangeObjectCheck(targetLumpet->DistanceRoot(), static_cast<float>(range) / Tenths);
    std::erase_if(reached, [this](const Ref<InGameLumpet>& unit) { return unit->Lumpet()->HasSkillBuff(skill_idx); });
    for (const Ref<InGameLumpet>& unit : reached) {
        unit->Lumpet()->AddSkillBuff(skill_idx);
        // The caster may be long gone by then.
        unit->OnEndSub += [unit, skillIdx = skill_idx] {
            unit->Lumpet()->ClearStat();
            unit->Lumpet()->RemoveSkillBuff(skillIdx);
            unit->RemoveEffect();
        };
    }
    return reached;
}

void FlowerSkill::Act() {
    CastThen<LumpetSkillEffectFlower>([this] {
        const std::vector<int>& args = Row().args;
        // Checked before Reach, so a row that is too short marks nobody.
        if (args.size() < ArgumentCount)
            return;
        for (const Ref<InGameLumpet>& unit : Reach(args[1])) {
            unit->Lumpet()->ChangeStat(LumpetStat::ValueAddtive, StatFromTable(LumpetStat::ValueAddtive, args[0]));
            unit->AddEffect<LumpetSkillEffect04>();
        }
    });
}

void BufferSkill::Act() {
    CastThen<LumpetSkillEffectRange>([this] {
        const std::vector<int>& args = Row().args;
        if (args.size() < ArgumentCount)
            return;
        for (const Ref<InGameLumpet>& unit : Reach(args[2])) {
            // The two stats use different units: 2500 adds 0.25 to MoveSpeed but 2.5 to SlotSpeed.
            unit->Lumpet()->ChangeStat(LumpetStat::MoveSpeed, StatFromTable(LumpetStat::MoveSpeed, args[0]));
            unit->Lumpet()->ChangeStat(LumpetStat::SlotSpeed, StatFromTable(LumpetStat::SlotSpeed, args[1]));
            unit->AddEffect<LumpetSkillEffect05>();
        }
    });
}
