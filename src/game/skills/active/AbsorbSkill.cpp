/*
 * Takes waiting walkers out of the line during a cast and sets them down further along the path
 * once the slot work is over. DoAction picks them, Swallow pauses them and flies a star for each,
 * End starts Release, and the queued steps spit them out. The phase tells End whether the swallow
 * has happened yet, since the slot may finish first. Flights and steps run on timers, so a
 * passenger's handle is checked again before it is used.
 */
#include "game/skills/active/AbsorbSkill.h"

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "game/skills/HeldEffect.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/ActiveSkill.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/InGamePath.h"
#include "game/stage/InGameStage.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/facilities/InGameFacility.h"
#include "game/stage/walkers/InGameLumpet.h"
#include "game/tables/LumpetTables.h"

namespace {

constexpr float FlightSeconds = 1;
/// A flight bends towards a point this far above its end.
constexpr Vec2 Arc{0, 2};
/// The pause before the passengers come out, and from then until it walks on.
constexpr float WindUpSeconds = 1;
// Must stay longer than FlightSeconds: passengers are paid when they land, and the step after this
// pause sets earnMoney back to 0.
constexpr float ReleaseSeconds = 2;

} // namespace

Vec2 AbsorbSkill::GetPointOnBezierCurve(Vec2 p0, Vec2 p1, Vec2 p2, float t) {
    const float share = Clamp01(t);
    // With p0 (0, 0), p1 (4, 2), p2 (4, 0) and t 0.5, the inner points are (2, 1) and (4, 1), and
    // the result is (3, 1).
    return Lerp(Lerp(p0, p1, share), Lerp(p1, p2, share), share);
}

void AbsorbSkill::DoAction() {
    Skill::DoAction();
    const Ref<InGameFacility> facility = targetLumpet->TargetFacility();
    if (!facility)
        return;
    const int bound = Row().args.empty() ? 1 : Row().args[0];
    for (const Ref<InGameLumpet>& unit : facility->GetRandomWaitLumpet(Dice().Exclusive(1, bound)))
        lumpetList.emplace_back(unit.Get(), unit->ThisLife());
    if (lumpetList.empty())
        return;

    phase = Phase::Casting;
    // A fast slot pays before the cast is over.
    targetLumpet->OnEarnMoney = {this, [this](const BigInt& money) { earnMoney = money; }};
    // The swallow comes 2.5 seconds into the cast, and the walker goes on a second later, when the
    // stars have arrived. If a release has begun by then, its last step resumes the walker
    // instead.
    Cast<LumpetSkillEffectAbsorb>().Call([this] { Swallow(); }).Delay(FlightSeconds).Call([this] {
        if (phase == Phase::Carrying)
            targetLumpet->Resume();
    });
}

void AbsorbSkill::Swallow() {
    for (const Ref<InGameLumpet>& passenger : lumpetList) {
        if (!passenger)
            continue;
        passenger->Pause(true);
        FlyStar(passenger->Position(), targetLumpet->Position() + Arc, [this] { return targetLumpet->Position(); });
    }
    phase = Phase::Carrying;
    // End came during the cast and left the release to this point. Clearing the flag keeps a later
    // cast from releasing at once.
    if (std::exchange(releaseDue, false))
        Release();
}

void AbsorbSkill::End(SkillEndTrigger endTrigger, bool forceEnd) {
    if (endTrigger != SkillEndTrigger::SlotOutEnterLine && !forceEnd)
        return;
    Skill::End(endTrigger, forceEnd);
    // In the other two phases there is nobody to let out, or the release is already running.
    if (phase == Phase::Carrying) {
        Release();
    } else if (phase == Phase::Casting) {
        // It waits here, so as to be on their floor still when they come out.
        releaseDue = true;
        targetLumpet->Pause(false);
    }
}

void AbsorbSkill::Release() {
    phase = Phase::Releasing;
    const auto windUp = [this] {
        targetLumpet->Pause(false);
        return WindUpSeconds;
    };
    const auto walkOn = [this] {
        targetLumpet->Resume();
        lumpetList.clear();
        earnMoney = 0;
        phase = Phase::Resting;
        return 0.0f;
    };
    ActionQueue = {windUp, [this] { return SpitOut(); }, walkOn};
    StartAction();
}

float AbsorbSkill::SpitOut() {
    const InGamePath& lane = *InGameTycoon::Current()->curInGameStage->MainPath;
    const float floorEnd = lane.GetTimebyIdx(targetLumpet->TargetFacility()->PathEndIdx);
    for (const Ref<InGameLumpet>& passenger : lumpetList) {
        if (!passenger)
            continue;
        // Picks a place between where the passenger stood and the end of this floor, so that
        // nobody is set back on the path.
        const float ratio = Dice().Between(passenger->DeltaTime(), floorEnd);
        const Vec2 landing = lane.GetPathByRatio(ratio, EndOfPath::Stop);
        const auto land = [=, this] {
            if (!passenger)
                return;
            passenger->SetPosition(landing);
            LetOut(passenger, ratio);
            passenger->AddValue(earnMoney);
        };
        FlyStar(targetLumpet->Position(), landing + Arc, [landing] { return landing; }, land);
    }
    return ReleaseSeconds;
}

void AbsorbSkill::LetOut(const Ref<InGameLumpet>& passenger, float ratio) {
    passenger->Recovery(InGameLumpet::State::EndRun, ratio);
    std::erase(lumpetList, passenger);
}

void AbsorbSkill::FlyStar(Vec2 from, Vec2 over, const std::function<Vec2()>& to, const Callback<>& onArrived) const {
    // The passengers depend on this flight, so it runs whether or not its star is there to be seen.
    const auto star = std::make_shared<HeldEffect>();
    star->Play<StarTrailEffect>(from, {},
                                [](const Ref<StarTrailEffect>& trail) { trail->SetAutoRemove(true, FlightSeconds); });
    const auto move = [=](float t) {
        if (const auto trail = star->Get<StarTrailEffect>())
            trail->SetPosition(GetPointOnBezierCurve(from, over, to(), t));
    };
    Tween::Start(this).Append(Tweens::Value(0, 1, FlightSeconds, move, Ease::InOutExpo)).Call(onArrived);
}

void AbsorbSkill::Dispose() {
    // Ending the life first drops flights that would still land passengers later. The loop below
    // walks a copy, because LetOut erases from lumpetList.
    ActiveSkill::Dispose();
    // They are in no line, so nobody else would ever move them on.
    for (const Ref<InGameLumpet>& passenger : std::vector(lumpetList))
        if (passenger && passenger->TargetFacility())
            LetOut(passenger, passenger->DeltaTime());
}
