/*
 * Makes figures that trail the Lumpet and collect the same earnings. DoAction hooks OnEarnMoney
 * and casts, AddTwin takes in the loaded figure, and OnUpdate records the Lumpet's frames and
 * replays older ones on the twins. End starts a closing act that shows the sums, gathers the twins
 * and pays. Once end is set, no new cast starts and the twins no longer follow.
 */
#include "game/skills/active/CopySkill.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "game/core/Materials.h"
#include "game/core/Utility.h"
#include "game/skills/ILumpet.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/ActiveSkill.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/walkers/InGameLumpet.h"

namespace {

constexpr int TwinOrder = 38;
constexpr float ShowSeconds = 0.5f;
constexpr float GatherSeconds = 1;

} // namespace

void CopySkill::DoAction() {
    // Being swallowed closes the skill early, and a twin made after that would neither follow nor pay.
    if (end)
        return;
    // Skill::DoAction is not called, so activing stays false and a later trigger can add another
    // twin.
    targetLumpet->OnEarnMoney = {this, [this](const BigInt& money) { EarnMoney(money); }};
    CastThen<LumpetSkillEffectCopy>([this] {
        Assets::Instantiate<SpriteAnimation>(targetLumpet->Lumpet()->LoadPath(), targetLumpet->SubRoot, this,
                                             [this](const Ref<SpriteAnimation>& figure) { AddTwin(figure); });
    });
}

void CopySkill::AddTwin(const Ref<SpriteAnimation>& figure) {
    copys.emplace_back().figure = figure;
    figure->SetPosition(targetLumpet->Position());
    if (const auto material = Materials::Instance()->GetMaterial("Skill_Copy")) {
        material->ApplyTo(figure->GetNode());
        figure->GetNode().order = TwinOrder;
    }
}

void CopySkill::EarnMoney(const BigInt& money) {
    // A twin gets only what is earned while it exists: added between payments of 100 and 50, it
    // holds 50.
    for (Twin& twin : copys)
        twin.earned += money;
}

void CopySkill::OnUpdate() {
    if (copys.empty() || end)
        return;
    if (Count(saveDatas) >= MaxSaveCnt)
        saveDatas.pop_front();
    saveDatas.push_back({targetLumpet->CurAniName(), targetLumpet->Position(), targetLumpet->CharacterRoot->Scale()});

    // With 20 frames saved the newest has index 19, so two twins read frames 11 and 3, and a
    // third, at -5, stays where it is. A full trail of 280 frames serves 34 twins.
    int index = Count(saveDatas) - 1;
    for (const Twin& twin : copys) {
        index -= IntervalIndex;
        if (index < 0)
            return;
        const SaveData& frame = saveDatas[index];
        twin.figure->GetNode().SetScale(frame.facing);
        twin.figure->SetPosition(frame.position);
        if (twin.figure->CurAniName() != frame.aniName)
            twin.figure->Play(frame.aniName);
    }
}

void CopySkill::End(SkillEndTrigger endTrigger, bool forceEnd) {
    if (endTrigger != SkillEndTrigger::EndFacility && !forceEnd)
        return;
    Skill::End(endTrigger, forceEnd);
    // A second End finds the flag set and returns, so the twins pay once. The flag is set even
    // without twins.
    if (std::exchange(end, true) || copys.empty())
        return;
    ActionQueue = {[this] { return ShowEarnings(); }, [this] { return GatherTwins(); }, [this] { return PayUp(); }};
    StartAction();
}

float CopySkill::ShowEarnings() {
    targetLumpet->Pause(false);
    ShowSkillText();
    for (Twin& twin : copys)
        twin.label.Play<IconTextEffect>(twin.figure->Position(), &twin.figure->GetNode(),
                                        [earned = twin.earned](const Ref<IconTextEffect>& label) {
                                            label->SetText(Kestovan::Utility::CalculateMoneyToString(earned), true);
                                        });
    return ShowSeconds;
}

float CopySkill::GatherTwins() {
    // ShowEarnings has paused the Lumpet, so its position can be taken once as the target.
    for (const Twin& twin : copys)
        Tween::Start(this).Append(
            Tweens::Move(&twin.figure->GetNode(), targetLumpet->Position(), GatherSeconds, Ease::InExpo));
    return GatherSeconds;
}

float CopySkill::PayUp() {
    // Summed before DismissTwins empties copys. Twins holding 30 and 20 add 50 to the Lumpet's
    // value.
    BigInt sum;
    for (const Twin& twin : copys)
        sum += twin.earned;
    DismissTwins();
    targetLumpet->Resume();
    targetLumpet->AddValue(sum);
    return 0;
}

void CopySkill::DismissTwins() {
    for (Twin& twin : copys) {
        // The label was played on the figure's node, so it goes back before that node is released.
        twin.label.Return();
        if (twin.figure)
            Assets::Release(&twin.figure->GetNode());
    }
    copys.clear();
}

void CopySkill::Dispose() {
    // Comes first, so that no step under way still reaches for a dismissed twin.
    ActiveSkill::Dispose();
    DismissTwins();
}
