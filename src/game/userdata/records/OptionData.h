#pragma once

#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

/// A set of option switches. The options in force are fields of `UserDataSystem`.
class OptionData final : public IReadOnlyData {
public:
    /// A new record: nothing is copied.
    Shared<IReadOnlyData> Clone() const override { return std::make_shared<OptionData>(); }

    bool BGM = true;
    bool Effect = true;
    bool Notifi = true;
    bool SlowGraphic = true;
};
