#pragma once

#include "game/userdata/records/PlayerProgress.h"

/// Fresh records that hold exactly what a file says, not yet matched against the tables.
struct DecodedSave {
    PlayerProgress progress;
    bool hasTower = false;
};

/// The whole save, or nothing when `bytes` are damaged in any way; the reason then goes into `damage`.
/// Safe on any input, and needs no running game.
std::unique_ptr<DecodedSave> DecodeSave(const std::string& bytes, std::string* damage = nullptr);
