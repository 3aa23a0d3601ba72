#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Fields.h"
#include "game/core/Config.h"
#include "game/core/Singleton.h"

/// The colours and sprites that rules and tables look up by key.
namespace Config {

struct ColorDefine : TemplateFields {
    std::string key_string;
    Color color;
    TEMPLATE_FIELDS(key_string, color)
};

/// White for an unknown key or grade.
Color GetTextColor(std::string_view key);
Color GetImageColor(std::string_view key);
Color GetManagerGradeBGColor(int grade);
Color GetManagerGradeFrameColor(int grade);
Color GetLumpetGradeBGColor(int grade);
Color GetLumpetGradeFrameColor(int grade);
Color GetRpsTypeColor(Rps type);

/// Looks a name up in one folder of the art, giving none for an unknown one: `Config::GetManagerImg("Bruno")`.
struct Atlas {
    std::string_view folder;

    Sprite operator()(std::string_view key) const { return Sprite::Find(folder, key); }
};

constexpr Atlas GetItemcardImg{"ItemCard"};
constexpr Atlas GetCommonImg{"Common"};
constexpr Atlas GetDynamicImg{"Dynamic"};
constexpr Atlas GetDynamicShop{"DynamicShop"};
constexpr Atlas GetShopMain{"ShopMain"};
constexpr Atlas GetProductImg{"Product"};
constexpr Atlas GetManagerImg{"Manager"};
constexpr Atlas GetToyImg{"Toy"};
constexpr Atlas GetPopupBGImg{"PopupBG"};
constexpr Atlas GetStageRewardImg{"StageReward"};
constexpr Atlas GetStageBgImg{"StageBg"};
constexpr Atlas GetLumpetIconImg{"LumpetIcon"};
constexpr Atlas GetFacilityEndImg{"FacilityEnd"};
constexpr Atlas GetCharacterImg{"Character"};
constexpr Atlas GetHistoryImg{"History"};
constexpr Atlas GetOneLinkImg{"OneLink"};
constexpr Atlas GetTowerImg{"Tower"};

/// The first of that name among the dynamic, manager, Lumpet icon, common and history sprites.
Sprite GetImgAll(std::string_view key);
Sprite GetCurrencyImg(int id);
Sprite GetManagerBottomImg(int grade);
Sprite GetRpsTypeIcon(Rps type);

} // namespace Config

/// The named colours of content/templates/Config.xml.
class ConfigAsset : public Kestovan::SingletonScriptableObject<ConfigAsset> {
public:
    static constexpr std::string_view AssetName = "Config";

    void Load() override;

    OrderedMap<std::string, Color> textColors;
    OrderedMap<std::string, Color> imageColors;

private:
    std::vector<Config::ColorDefine> TextColorDefines;
    std::vector<Config::ColorDefine> EventTextColorDefines;
    std::vector<Config::ColorDefine> ImageColorDefines;
    std::vector<Config::ColorDefine> EventImageColorDefines;
    TEMPLATE_FIELDS(TextColorDefines, EventTextColorDefines, ImageColorDefines, EventImageColorDefines)
};
