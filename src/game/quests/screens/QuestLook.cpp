/*
 * Turns a quest's table row and progress value into the texts, gauge and pictures that the screens
 * show. The functions keep no state: they read the tables and the config, and either return a
 * result or write to the widgets handed in. `ShowProgress` joins the share, the label and the
 * completion test, and `ShowIcons` passes both pictures through `ShowIcon`, so an empty sprite is
 * how a missing picture is told.
 */
#include "game/quests/screens/QuestLook.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Format.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/widgets/Slider.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/core/Utility.h"
#include "game/quests/QuestKind.h"
#include "game/stage/StageLookups.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"

using Kestovan::StageQuestData;
using Kestovan::Tables;
using Kestovan::Utility::CalculateMoneyToString;

namespace {

/// The lodge and the vault are numbered among the currencies.
std::string ObjectName(int idx) {
    std::string key;
    // A currency counts only below `FirstWorkFacility`; from there on the same number is looked up
    // as a facility. If neither table yields a name, the result is an empty string.
    if (const auto currency = Tables::GetTable<Kestovan::Currency>()->GetData(idx);
        currency && idx < Kestovan::FirstWorkFacility)
        key = currency->name;
    else if (const auto facility = Tables::GetTable<Kestovan::FacilityBasic>()->GetData(idx))
        key = facility->name;
    return key.empty() ? "" : Tr(key);
}

Sprite ObjectIcon(const StageQuestData& row) {
    const int idx = row.quest_object_idx;
    // An empty sprite makes `ShowIcons` hide the back image for these quests.
    if (row.quest_type == QuestKind::ManagersAtLevel || idx == Config::RouletteIdx)
        return {};
    // The currency picture goes first, and the facility's is the fallback when there is none.
    if (Sprite currency = Config::GetCurrencyImg(idx))
        return currency;
    return FacilityIcon(idx);
}

} // namespace

std::string ProjectUtility::GetChangePromiseString(std::string input, int quest_object_idx,
                                                   const BigInt& quest_object_value) {
    // The closing brace matters: without it the search would also match the start of
    // `{quest_object_idx_origin}`.
    constexpr std::string_view NamePlaceholder = "{quest_object_idx}";
    if (input.find(NamePlaceholder) != std::string::npos)
        input = ReplaceAll(input, NamePlaceholder, ObjectName(quest_object_idx));
    else
        input = ReplaceAll(input, "{quest_object_idx_origin}", std::to_string(quest_object_idx));
    return ReplaceAll(input, "{quest_value}", CalculateMoneyToString(quest_object_value));
}

float QuestLook::Share(const BigInt& value, const BigInt& target) {
    // Multiplies before the whole-number division, which would otherwise give 0 for any value
    // below the target. 2 of 3 gives 200 / 3 = 66, so 0.66, and 999 of 1000 gives 0.99. A value
    // past the target gives more than 1, as 3 of 2 gives 1.5. The target must not be zero.
    return (value * 100 / target).ToFloat() / 100;
}

std::string QuestLook::MoneyOutOf(const BigInt& value, const BigInt& target) {
    return CalculateMoneyToString(value) + "/" + CalculateMoneyToString(target);
}

bool QuestLook::CountsMoney(const StageQuestData& row) {
    // Earning counts as money whichever currency it is, but spending does so only for `Money`;
    // spending any other currency shows plain numbers.
    return row.quest_type == QuestKind::CurrencyEarned ||
           (row.quest_type == QuestKind::CurrencySpent && row.quest_object_idx == Config::CurrencyID::Money);
}

bool QuestLook::ShowProgress(const StageQuestData& row, const BigInt& value, Slider& gauge, Text& label) {
    gauge.SetValue(Share(value, row.quest_value));
    label.SetText(CountsMoney(row) ? MoneyOutOf(value, row.quest_value)
                                   : value.ToString() + "/" + row.quest_value.ToString());
    // Compares the exact amounts, not the rounded share, and a value past the goal is complete
    // too.
    return value >= row.quest_value;
}

void QuestLook::ShowIcons(const StageQuestData& row, Image& front, Image& back) {
    const auto kind = Tables::GetTable<Kestovan::QuestType>()->GetData(row.quest_type);
    // A quest type missing from the table gives an empty sprite, which hides the front icon.
    ShowIcon(front, kind ? Config::GetDynamicImg(kind->icon) : Sprite());
    ShowIcon(back, ObjectIcon(row));
}

void QuestLook::ShowIcon(Image& icon, const Sprite& picture) {
    icon.SetSprite(picture);
    icon.SetActive(static_cast<bool>(picture));
}

Sprite QuestLook::RewardIcon(const StageQuestData& row) {
    // Which manager it is stays a surprise.
    return ProjectUtility::GetRewardIconImg(row.reward_type,
                                            row.reward_type == Config::RewardType::Manager ? 0 : row.reward_idx);
}

std::string QuestLook::RewardAmount(const StageQuestData& row) {
    // A reward of 5 reads "x5".
    return Format("x{0}", row.reward_value);
}
