#pragma once

#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "game/skills/SkillTypes.h"
#include "game/skills/active/ActiveSkill.h"

/// Turns its Lumpet see-through. While it runs, the walker passes the wait line and works without taking a slot.
class UnSeenSkill : public ActiveSkill {
public:
    void End(SkillEndTrigger endTrigger, bool forceEnd) override;

private:
    void DoAction() override;
    void Wear(std::string_view materialKey) const;

    Ref<Tween> sequence;
};
