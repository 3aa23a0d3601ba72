#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/island/screens/ProductionPanel.h"
#include "game/tables/IslandTables.h"
#include "game/ui/UIBase.h"

class CeoHouseModel;

/// What both popups of the house show of one of its levels.
class PopupCeoHouseBase : public Kestovan::UIBase {
protected:
    void ShowLevel(const Kestovan::CeoHouseData& row) const;

    Ref<ProductionPanel> production;

private:
    Ref<Text> levelText;
    Ref<Image> monumentImg;
    /// The number on the picture.
    Ref<Text> plateText;
    TEMPLATE_FIELDS(production, levelText, monumentImg, plateText)
};

/// The house's card, from which it is upgraded.
class PopupCeoHouse : public PopupCeoHouseBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupCeoHouse"};

    void Init();

private:
    void OnCreate() override;

    void OnClickUpgrade();
    void CelebrateUpgrade();

    Ref<CeoHouseModel> ceoHouse;

    Ref<Animator> upgradeAnimator;
    Ref<Node> upgradeHolder;
    Ref<Button> upgradeBtn;
    /// It looks disabled, and leads to the shop.
    Ref<Button> upgradeDisableBtn;
    std::vector<Ref<Image>> costImg;
    std::vector<Ref<Text>> costText;
    TEMPLATE_FIELDS(upgradeAnimator, upgradeHolder, upgradeBtn, upgradeDisableBtn, costImg, costText)
};

/// The tutorial's offer to build the house.
class PopupCeoHouseTutorial : public PopupCeoHouseBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupCeoHouseTutorial"};

    void Init() const;

private:
    void OnCreate() override;

    void OnClickBuild();

    Ref<Button> buildBtn;
    TEMPLATE_FIELDS(buildBtn)
};
