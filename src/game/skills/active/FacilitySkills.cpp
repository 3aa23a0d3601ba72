#include "game/skills/active/FacilitySkills.h"

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/skills/BuffSystem.h"
#include "game/skills/Skill.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LumpetTables.h"
#include "game/ui/Effect.h"
#include "game/ui/EffectSystem.h"

namespace {

BuffSystem& Buffs() {
    return *GameRoot::Instance().BuffSystem;
}

/// True when the facility had it already.
bool AddOrRenew(int buffIdx, int seconds, int facilityIdx) {
    const bool had = Buffs().HasBuff(buffIdx, facilityIdx);
    Buffs().AddBuff(buffIdx, seconds, 1, facilityIdx);
    return had;
}

/// The facility has the buff, and it is one that will end.
bool IsCountingDown(int buffIdx, int facilityIdx) {
    return std::ranges::any_of(Buffs().BuffList, [=](const auto& buff) {
        return buff->BuffIdx == buffIdx && buff->TargetIdx == facilityIdx && !buff->Infinity;
    });
}

Routine ReturnWithBuff(Ref<Effect> mark, int buffIdx, Ref<InGameFacility> facility) {
    co_await Wait::Until([=] { return !facility || !Buffs().HasBuff(buffIdx, facility->FacilityIndex); });
    mark->OnForceCollect();
}

/// Shows a `T` over the facility for as long as it has the buff, which may be longer than the caster stays.
template <class T>
void MarkFacility(const Ref<InGameFacility>& facility, int buffIdx) {
    const auto watch = [=](const Ref<T>& mark) { mark->StartRoutine(ReturnWithBuff(mark, buffIdx, facility)); };
    Effects().MultiPlay<T>(facility->Position(), watch, &facility->GetNode());
}

} // namespace

void InfluencerSkill::DoAction() {
    Skill::DoAction();
    CastThen<LumpetSkillEffectInfluencer>([this] { Promote(); });
}

void InfluencerSkill::Promote() const {
    const std::vector<int>& buffs = Row().args;
    bool renewed = false;
    for (const int buffIdx : buffs)
        renewed |= AddOrRenew(buffIdx, Row().duration, targetLumpet->FacilityIndex());
    if (!renewed && !buffs.empty() && targetLumpet->TargetFacility())
        MarkFacility<FacilityInfluencerEffect>(targetLumpet->TargetFacility(), buffs[0]);
}

void SaleSkill::DoAction() {
    Skill::DoAction();
    if (init || Row().args.empty() || AddOrRenew(Row().args[0], Row().duration, targetLumpet->FacilityIndex()))
        return;
    init = true;
    // At once: with the rich visitor there, the slot would pay and send it off before the cast began.
    targetLumpet->StopSlot();
    Cast<LumpetSkillEffectSale>().Call([this] { StartRoutine(this, HoldSale()); });
}

Routine SaleSkill::HoldSale() const {
    const Ref<InGameFacility> facility = targetLumpet->TargetFacility();
    if (!facility) {
        targetLumpet->Resume();
        co_return;
    }

    const int buffIdx = Row().args[0];
    const auto isOver = [=, facilityIdx = facility->FacilityIndex] { return !IsCountingDown(buffIdx, facilityIdx); };
    if (!isOver()) {
        targetLumpet->StandAt(facility->SkillTrans->Position());
        MarkFacility<LumpetSkillEffectSaleFacility>(facility, buffIdx);
        co_await Wait::Until(isOver);
    }
    if (facility)
        targetLumpet->GotoOutSlot(facility->ObjectValue);
}
