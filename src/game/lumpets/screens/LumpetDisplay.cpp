/*
 * Looks up Lumpet rows and records for the screens and turns their numbers into texts and icons.
 * The functions keep no state between calls. A lookup can come back with nothing, while the
 * functions that describe or draw take a reference, so callers test the result first.
 * DescribeActive builds its text through ArgumentText, which in turn relies on Percent for per
 * mille values.
 */
#include "game/lumpets/screens/LumpetDisplay.h"

#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/ProjectUtility.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/SharedTables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"

#include <array>
#include <optional>

using Kestovan::LumpetSkillData;
using Kestovan::Tables;

namespace LumpetDisplay {

namespace {

/// How a skill's description shows that argument; nothing for one that it does not show.
std::optional<std::string> ArgumentText(const LumpetSkillData& skill, int position) {
    const int argument = skill.args[position];
    switch (static_cast<SkillType>(skill.type)) {
    case SkillType::Speed:
    // Arguments 5 and 300 read "5" and "30%": the one at position 1 is per mille, the others are
    // plain numbers.
    case SkillType::Buffer: return position == 1 ? Percent(argument) : std::to_string(argument);
    case SkillType::Influencer:
    case SkillType::Sale: {
        // Here the argument is the key of a Buff row, and the row holds the per mille value to
        // show. A missing row, or position 2, gives nothing.
        const auto buff = Tables::GetTable<Kestovan::Buff>()->GetData(argument);
        return buff && position < 2 ? std::optional(Percent(buff->buff_value)) : std::nullopt;
    }
    case SkillType::Flower: return position == 0 ? std::optional(Percent(argument)) : std::nullopt;
    default: return std::to_string(argument);
    }
}

} // namespace

Maybe<const Kestovan::LumpetBasicData> Basic(int lumpetIdx) {
    return Tables::GetTable<Kestovan::LumpetBasic>()->GetData(lumpetIdx);
}

Maybe<const LumpetSkillData> Skill(int skillIdx) {
    return Tables::GetTable<Kestovan::LumpetSkill>()->GetData(skillIdx);
}

Maybe<const LumpetSkillData> PassiveSkill(const Kestovan::LumpetBasicData& basic, LumpetStat stat) {
    switch (stat) {
    case LumpetStat::MoveSpeed: return Skill(basic.lumpet_move_skill);
    case LumpetStat::SlotSpeed: return Skill(basic.lumpet_slot_skill);
    default: return nullptr;
    }
}

Shared<LumpetData> Owned(int lumpetIdx) {
    return CurMode().FindLumpet(lumpetIdx);
}

bool InEvent() {
    return GameRoot::Instance().CurGameType() == GameType::Event;
}

std::string Percent(int perMille) {
    // The cast comes before the division, as 250 / 1000 in integers would be 0 and not 0.25.
    return FormatPercent(static_cast<float>(perMille) / 1000);
}

std::string LevelText(int level) {
    return Tr("str_lumpet_skill_level", level);
}

std::string DescribePassive(const LumpetSkillData& skill, LumpetStat stat, int value) {
    // Walking speed is written as the plain number; the value of any other stat is taken as per
    // mille.
    return Tr(skill.desc, stat == LumpetStat::MoveSpeed ? std::to_string(value) : Percent(value));
}

std::string DescribeActive(const LumpetSkillData& skill) {
    // These start at {2} because {0} and {1} are the probability and the duration. So args[0]
    // fills "{2}", args[1] fills "{3}" and args[2] fills "{4}".
    constexpr std::array Placeholders{"{2}", "{3}", "{4}"};
    // The text is fetched without arguments and filled in by hand, so a placeholder that gets no
    // value simply stays in it. A probability of 250 is written as 25, and no percent sign is
    // added here.
    std::string text = ReplaceAll(Tr(skill.desc), "{0}", std::to_string(skill.probability / 10));
    text = ReplaceAll(text, "{1}", std::to_string(skill.duration));
    // The smaller of the two counts ends the loop, so neither the arguments nor the placeholders
    // are read past their end.
    for (int i = 0; i < std::min(Count(skill.args), Count(Placeholders)); ++i)
        if (const auto argument = ArgumentText(skill, i))
            text = ReplaceAll(text, Placeholders[i], *argument);
    return text;
}

void ShowSkillIcon(const Ref<Image>& icon, const LumpetSkillData& skill) {
    icon->SetSprite(Config::GetDynamicImg(skill.in_game_icon));
}

void ShowPrice(const Ref<Image>& icon, const Ref<Text>& amount, const ProjectUtility::LumpetPrice& price) {
    if (icon)
        icon->SetSprite(ProjectUtility::GetRewardIconImg(price.type, price.idx));
    if (amount)
        amount->SetText(std::to_string(price.value));
}

void ShowChances(const std::vector<Ref<Text>>& column, const LumpetDraw::Weights& weights) {
    // Weights run from the lowest grade and the column from the highest, so the index is mirrored:
    // weights[0] goes to the last text. A weight of 125 reads " 12.5%". A column with fewer than
    // GradeCount texts makes at() throw.
    for (int i = 0; i < LumpetDraw::GradeCount; ++i)
        column.at(LumpetDraw::GradeCount - 1 - i)->SetText(Format(" {0}%", FormatFixed(weights[i] * 0.1f, 1)));
}

} // namespace LumpetDisplay
