/*
 * Casts, leaves a trail on the walker and raises its two speeds once skillDuration is reached. The
 * clean-up hangs on the walker's end, not on a timer.
 */
#include "game/skills/active/SpeedSkill.h"

#include "game/skills/ILumpet.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LumpetTables.h"

void SpeedSkill::Act() {
    const auto slowDown = [this] {
        cachedEffect.Return();
        targetLumpet->Lumpet()->ClearStat();
    };
    // Subscribed before the cast is built, so the clean-up is in place from its first moment.
    targetLumpet->OnEndSub += {this, slowDown};

    const auto leaveTrail = [this] { cachedEffect.Play<LumpetSkillEffectSpeed>(targetLumpet->Position(), UnitNode()); };
    CastThen<LumpetSkillEffectActiveSpeed>(leaveTrail).CallAt(skillDuration, [this] { SpeedUp(); });
}

void SpeedSkill::SpeedUp() const {
    const std::vector<int>& args = Row().args;
    // Both arguments are needed: with only one, neither speed changes.
    if (args.size() < 2)
        return;
    ILumpet& host = *targetLumpet->Lumpet();
    host.ChangeStat(LumpetStat::MoveSpeed, StatFromTable(LumpetStat::MoveSpeed, args[0]));
    host.ChangeStat(LumpetStat::SlotSpeed, StatFromTable(LumpetStat::SlotSpeed, args[1]));
}
