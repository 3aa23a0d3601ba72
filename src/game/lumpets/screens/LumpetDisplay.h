#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/LumpetTables.h"

/// What the Lumpet screens look up and write in the same way.
namespace LumpetDisplay {

/// The animator state that celebrates a new level.
constexpr std::string_view LevelUpState = "Outgame_lumpet_Levelup";

Maybe<const Kestovan::LumpetBasicData> Basic(int lumpetIdx);
Maybe<const Kestovan::LumpetSkillData> Skill(int skillIdx);
/// The Lumpet's walking or working skill; nothing for any other stat.
Maybe<const Kestovan::LumpetSkillData> PassiveSkill(const Kestovan::LumpetBasicData& basic, LumpetStat stat);
/// Its record in the roster in play, or nothing.
Shared<LumpetData> Owned(int lumpetIdx);
bool InEvent();

/// 250 per mille reads "25%".
std::string Percent(int perMille);
std::string LevelText(int level);
/// The description of a walking or working skill whose stat has that value.
std::string DescribePassive(const Kestovan::LumpetSkillData& skill, LumpetStat stat, int value);
std::string DescribeActive(const Kestovan::LumpetSkillData& skill);

void ShowSkillIcon(const Ref<Image>& icon, const Kestovan::LumpetSkillData& skill);
/// Either part may be missing.
void ShowPrice(const Ref<Image>& icon, const Ref<Text>& amount, const ProjectUtility::LumpetPrice& price);
/// Fills a column of three texts, which has the best grade on top.
void ShowChances(const std::vector<Ref<Text>>& column, const LumpetDraw::Weights& weights);

} // namespace LumpetDisplay
