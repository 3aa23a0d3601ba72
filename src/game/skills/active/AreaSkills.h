#pragma once

#include "engine/base/Ref.h"
#include "game/skills/Skill.h"
#include "game/skills/active/ActiveSkill.h"

#include <vector>

/// Raises stats of every walker around its Lumpet, that one included, until each reaches the exit.
class AreaSkill : public OnceSkill {
protected:
    /// Both kinds need this many arguments, though the flower reads only two.
    static constexpr size_t ArgumentCount = 3;

    /// Marks and gives those in range that this skill has not reached before. The range is in tenths, and it is
    /// compared with the *squared* distance.
    std::vector<Ref<InGameLumpet>> Reach(int range) const;
};

/// Its arguments are the earnings bonus and the range.
class FlowerSkill : public AreaSkill {
    void Act() override;
};

/// Its arguments are the additions to walking and to working, and the range.
class BufferSkill : public AreaSkill {
    void Act() override;
};
