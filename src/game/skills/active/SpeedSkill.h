#pragma once

#include "game/skills/active/ActiveSkill.h"

/// Speeds its Lumpet up until the exit. Its arguments are the additions to walking and to working.
class SpeedSkill : public OnceSkill {
    void Act() override;
    void SpeedUp() const;
};
