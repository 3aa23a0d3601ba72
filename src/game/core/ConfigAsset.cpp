/*
 * Merges four lists of colour definitions into a text map and an image map, and answers lookups
 * against them. The colour getters read the maps of the one ConfigAsset instance, so they depend
 * on Load having filled them. Grades and Rps types become a key in OneOfThree first and then take
 * the same path as a plain key. Sprites come from the Atlas folders instead.
 */
#include "game/core/ConfigAsset.h"

#include "engine/assets/Sprite.h"
#include "engine/base/ContentError.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"

#include <array>

REGISTER_COMPONENT(ConfigAsset)

namespace {

// Adds to what the map already holds, so a key is refused whether it repeats within one list or
// across the two lists that share a map.
void AddAll(OrderedMap<std::string, Color>& colors, const std::vector<Config::ColorDefine>& defines) {
    for (const Config::ColorDefine& define : defines)
        if (!colors.Add(define.key_string, define.color))
            throw ContentError("Config.xml: the colour " + define.key_string + " stands twice");
}

/// The key for 1, 2 or 3, and for any other number one that names nothing.
std::string_view OneOfThree(int number, const std::array<std::string_view, 3>& keys) {
    // The range is tested before the index is formed: 3 picks keys[2], while 0 and 4 never touch
    // the array.
    return number >= 1 && number <= Count(keys) ? keys[number - 1] : "";
}

std::string_view BuiltInCurrencyImg(int id) {
    switch (id) {
    case Config::CurrencyID::Money: return "Dynamic_Icon_GameMoney";
    case Config::CurrencyID::Material: return "Dynamic_Icon_Material";
    case Config::CurrencyID::Cash: return "Dynamic_Icon_Gem";
    case Config::CurrencyID::KorvatCoin: return "Dynamic_Icon_GameGold";
    case Config::CurrencyID::KorvatRice: return "Dynamic_Icon_Rice";
    case Config::CurrencyID::EventMoney: return "Dynamic_Icon_SeasonalGold";
    case Config::CurrencyID::EventMaterial: return "Dynamic_Icon_SeasonalMaterial";
    case Config::CurrencyID::EventKorvatRice: return "Dynamic_Icon_SeasonalRice";
    case Config::CurrencyID::GachaCoin: return "Dynamic_Icon_SeasonalToken";
    default: return "";
    }
}

} // namespace

void ConfigAsset::Load() {
    // Emptied first, because a second Load would otherwise meet its own keys and throw.
    textColors.Clear();
    AddAll(textColors, TextColorDefines);
    AddAll(textColors, EventTextColorDefines);
    imageColors.Clear();
    AddAll(imageColors, ImageColorDefines);
    AddAll(imageColors, EventImageColorDefines);
}

namespace Config {

Color GetTextColor(std::string_view key) {
    return ConfigAsset::Instance()->textColors.ValueOr(key);
}

Color GetImageColor(std::string_view key) {
    return ConfigAsset::Instance()->imageColors.ValueOr(key);
}

Color GetManagerGradeBGColor(int grade) {
    return GetImageColor(OneOfThree(grade, {"Card_Normal_Bg", "Card_Rare_Bg", "Card_Unique_Bg"}));
}

Color GetManagerGradeFrameColor(int grade) {
    return GetImageColor(OneOfThree(grade, {"Card_Normal_Frame", "Card_Rare_Frame", "Card_Unique_Frame"}));
}

Color GetLumpetGradeBGColor(int grade) {
    return GetImageColor(OneOfThree(grade, {"LumpetCardBG_Normal", "LumpetCardBG_Rare", "LumpetCardBG_Unique"}));
}

Color GetLumpetGradeFrameColor(int grade) {
    return GetImageColor(OneOfThree(grade, {"LumpetCard_Normal", "LumpetCard_Rare", "LumpetCard_Unique"}));
}

Color GetRpsTypeColor(Rps type) {
    return GetImageColor(
        OneOfThree(static_cast<int>(type), {"PropertyColor_01", "PropertyColor_02", "PropertyColor_03"}));
}

Sprite GetImgAll(std::string_view key) {
    // The order decides when two folders hold the same name: a dynamic sprite hides a history one.
    for (const Atlas& atlas : {GetDynamicImg, GetManagerImg, GetLumpetIconImg, GetCommonImg, GetHistoryImg})
        if (const Sprite sprite = atlas(key))
            return sprite;
    return {};
}

Sprite GetCurrencyImg(int id) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::Currency>()->GetData(id);
    // The table row wins; a missing row or an empty image name falls back to the built-in name for
    // the id.
    return GetDynamicImg(row && !row->img.empty() ? row->img : BuiltInCurrencyImg(id));
}

Sprite GetManagerBottomImg(int grade) {
    return GetDynamicImg(OneOfThree(
        grade, {"Dynamic_Bg_ManagerPlace_Normal", "Dynamic_Bg_ManagerPlace_Rare", "Dynamic_Bg_ManagerPlace_Unique"}));
}

Sprite GetRpsTypeIcon(Rps type) {
    // The enum's number picks the name: 1 gives Sissor, 2 Rock and 3 Paper.
    return GetDynamicImg(
        OneOfThree(static_cast<int>(type), {"Dynamic_Icon_TowerProperty_Sissor", "Dynamic_Icon_TowerProperty_Rock",
                                            "Dynamic_Icon_TowerProperty_Paper"}));
}

} // namespace Config
