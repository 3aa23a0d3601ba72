#pragma once

#include "game/skills/SkillTypes.h"

#include <optional>
#include <string>

// Stats are in the tables' units here: see `StatFromTable`.
namespace ProjectUtility {

/// The row that every list, draw and grant skips.
constexpr int ReservedLumpetIdx = 99999;

/// The level of the skill behind a stat, for that Lumpet at that level. Nothing for a missing row or an unknown stat.
std::optional<int> GetLumpetSkillLevel(int lumpetIdx, int lumpetLv, LumpetStat stat);
/// The stat at the Lumpet's level (1 when it is not owned) or the one before; `skillLv` gets the level of its skill.
int GetLumpetStatValue(int lumpetIdx, LumpetStat stat, int& skillLv, bool prevLv = false);
int GetLumpetStatTargetValue(int lumpetIdx, LumpetStat stat, int targetSkillLv);
/// The name of a `Config::ManagerGrade`, in its colour.
std::string GetLumpetGradeText(int grade);
/// The sum over the main roster, whichever is in play.
int GetAllLumpetLevel();

} // namespace ProjectUtility
