#pragma once

#include "game/skills/HeldEffect.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/ActiveSkill.h"

/// Rolls a die, and multiplies the money that its Lumpet carries by it.
class DiceSkill : public ActiveSkill {
public:
    void End(SkillEndTrigger endTrigger, bool forceEnd) override;
    void Dispose() override;

private:
    void DoAction() override;
    void Roll();
    void Multiply();

    HeldEffect label;
    int roll = 1;
};
