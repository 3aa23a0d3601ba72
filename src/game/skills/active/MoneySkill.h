#pragma once

#include "game/skills/active/ActiveSkill.h"

/// Pays the player some seconds of the stage's earnings on the spot. Its argument is the seconds.
class MoneySkill : public OnceSkill {
    void Act() override;
    void Pay() const;
};
