#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/managers/cards/ItemCard.h"
#include "game/shop/screens/GemRecommend.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UIBase.h"

namespace Kestovan {
struct ManagerBasicData;
}

/// One manager in full, with the button that levels it up or, when it is not owned, buys it.
class PopupManagerUpgrade : public HUDAniBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerUpgrade"};

    void SetData(int _managerIdx);
    int ManagerIdx() const { return managerIdx; }
    void UpdateManagerCnt(int cnt);
    /// Locks the upgrade button unless the level-up can be paid.
    void UpdateMaterial(int material) const;
    /// Pays nothing: the level-up is applied as its own popup closes.
    void OnClickUpgrade();
    void OnClickBuy();

    void OnHideAfter() override;

    /// The opener's refresh, run after a purchase or a level-up. It stays set until the next opener sets it.
    Callback<> OnRefresh;

private:
    /// A level-up as it was offered. The popup may have moved on by the time that it is applied.
    struct LevelUp {
        int managerIdx = 0;
        int facilityIdx = 0;
        int material = 0;
        int cards = 0;
    };

    void OnCreate() override;
    void ShowBuffs(const Kestovan::ManagerBasicData& row) const;
    void ShowSeat(const Kestovan::ManagerBasicData& row);
    void ShowGemSuggestion(bool isOwned);
    void Apply(const LevelUp& levelUp) const;

    int managerIdx = 0;
    int upgradePrice = 0;
    bool MaxLv = false;
    /// Spare cards, and those that the next level needs.
    int haveManagerCnt = 0;
    int haveManagerCntMax = 0;
    /// Where the manager sits, or -1.
    int equipFacilityIdx = -1;
    int new_get_gem_price = std::numeric_limits<int>::max();
    Lifetime disposables;

    Ref<Text> textManagerName;
    Ref<ItemCard> card;
    Ref<Text> textManagerDialog;
    Ref<Slider> sliderManagerCnt;
    Ref<Text> textManagerCnt;
    Ref<Text> textManagerCntMax;
    Ref<Text> textManagerLv;
    Ref<Node> upgradePossible;
    std::vector<Ref<Node>> buffValueNext;
    Ref<Image> buffImg;
    Ref<Text> textBuffName;
    Ref<Text> textBuffLvPrev;
    Ref<Text> textBuffLvNext;
    Ref<Text> textBuffValuePrev;
    Ref<Text> textBuffValueNext;
    Ref<Image> facilityImg;
    Ref<Text> textFacilityBuffName;
    Ref<Text> textFacilityBuffValue;
    Ref<Image> facilityBuffImg;
    Ref<Node> SkillBuffRoot;
    Ref<Text> textUpgradeCost;
    Ref<Button> UpgradeBtn;
    Ref<Node> upgradeRedDot;
    Ref<Node> equipObj;
    Ref<Text> textEquipFacility;
    Ref<Image> imgEquipFacility;
    Ref<Button> BuyBtn;
    Ref<Text> textBuyCost;
    Ref<Node> MaxLvObj;
    Ref<GemRecommend> recommend;
    TEMPLATE_FIELDS(textManagerName, card, textManagerDialog, sliderManagerCnt, textManagerCnt, textManagerCntMax,
                    textManagerLv, upgradePossible, buffValueNext, buffImg, textBuffName, textBuffLvPrev,
                    textBuffLvNext, textBuffValuePrev, textBuffValueNext, facilityImg, textFacilityBuffName,
                    textFacilityBuffValue, facilityBuffImg, SkillBuffRoot, textUpgradeCost, UpgradeBtn, upgradeRedDot,
                    equipObj, textEquipFacility, imgEquipFacility, BuyBtn, textBuyCost, MaxLvObj, recommend)
};
