/*
 * Throws a die during a cast and multiplies the Lumpet's money by the result. The steps hang on
 * one tween: the throw, Roll, Multiply and the walk on, at about 0, 2.5, 3.5 and 4.5 seconds. The
 * number passes from Roll to Multiply in roll, while cachedEffect holds the die and label the
 * text; either may be missing when a step looks for it.
 */
#include "game/skills/active/DiceSkill.h"

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/ColorTag.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "game/core/Utility.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/ActiveSkill.h"
#include "game/skills/active/SkillEffects.h"
#include "game/stage/walkers/InGameLumpet.h"

using Kestovan::Utility::CalculateMoneyToString;

namespace {

constexpr int Faces = 6;
/// The die gives way to the sum in this time, and each text then stays for the other.
constexpr float SwapSeconds = 0.5f;
constexpr float ReadSeconds = 1;

} // namespace

void DiceSkill::DoAction() {
    Skill::DoAction();
    const auto throwDie = [this] {
        // The die lies in front of the Lumpet, whichever way it walks.
        const float facing = targetLumpet->GetImgTrns()->Scale().x < 0 ? -1.0f : 1.0f;
        cachedEffect.Play<DiceEffect>(targetLumpet->Position(), UnitNode(),
                                      [facing](const Ref<DiceEffect>& die) { die->GetNode().SetScale({facing, 1}); });
    };
    CastWith(throwDie)
        .Call([this] { Roll(); })
        .Delay(ReadSeconds)
        .Call([this] { Multiply(); })
        .Delay(ReadSeconds)
        .Call([this] {
            label.Return();
            targetLumpet->Resume();
        });
}

void DiceSkill::Roll() {
    roll = Dice().Inclusive(1, Faces);
    if (const auto die = cachedEffect.Get<DiceEffect>()) {
        die->PlayAnimation(std::to_string(roll));
        // Tied to the die's WhileActive, so the shrinking does not outlast the die's time in use.
        Tween::Start(die->WhileActive()).Append(Tweens::Scale(&die->GetNode(), {}, SwapSeconds, Ease::InBack));
    }
    label.Play<IconTextEffect>(targetLumpet->Position(), UnitNode(), [this](const Ref<IconTextEffect>& text) {
        // The money is not multiplied yet: with 200 and a roll of 3 the text shows 200 X 3, and
        // Multiply then makes it 600.
        text->SetText(Format("{0} X {1}", CalculateMoneyToString(targetLumpet->Value), roll), true);
        text->GetNode().SetScale(0);
        Tween::Start(text).Append(Tweens::Scale(&text->GetNode(), {1, 1}, SwapSeconds, Ease::OutBack));
    });
}

void DiceSkill::Multiply() {
    cachedEffect.Return();
    // The money changes whether or not the label is there to show it.
    targetLumpet->Value *= roll;
    if (const auto text = label.Get<IconTextEffect>())
        text->SetText("<color=" + ColorCode(Assets::PaletteColor("gold")) + ">" +
                          CalculateMoneyToString(targetLumpet->Value),
                      true);
}

void DiceSkill::End(SkillEndTrigger endTrigger, bool forceEnd) {
    // Other end moments leave activing set, so Active refuses another throw until an end comes
    // with None or is forced.
    if (endTrigger == SkillEndTrigger::None || forceEnd)
        Skill::End(endTrigger, forceEnd);
}

void DiceSkill::Dispose() {
    ActiveSkill::Dispose();
    label.Return();
}
