#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/BottomBar.h"
#include "game/ui/hud/BottomComponent.h"
#include "game/ui/widgets/ButtonPressed.h"

class MonumentModel;

/// The island's bottom bar, which adds the way to work, the next monument upgrade and the collect-all button.
class HudOutGameBottom : public BottomBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUDOutGameBottom"};

    void RefreshText() override;
    /// Offers that monument's next level; without one the offer is hidden.
    void InitUpgradeInfo(const MonumentModel* model);
    void HideUpgrade() const { upgradeObj->SetActive(false); }
    /// Shows the collect-all button, once the sector that brings it is open.
    void CheckAvailableGetMonumentRewardAll(bool hasReward) const;
    void UnLockEventBtn() const { eventBtn->UnLock(); }

private:
    void OnCreate() override;
    void OnClickWorldMap();
    void OnClickMonumentImg();
    void ShowUpgradeTexts() const;

    /// What the upgrade offer says.
    std::string monumentNameKey;
    int monumentLevel = 0;

    Ref<BottomComponent> worldMapBtn;
    /// Its picture and label while the stage is not cleared, and once it is.
    Ref<Node> worldMap_OnStage;
    Ref<Node> worldMap_TextAni;
    Ref<Node> worldMap_AfterStage;
    Ref<Node> worldMap_Text;
    Ref<Node> worldMap_RedDot;
    Ref<Node> upgradeObj;
    Ref<ButtonPressed> upgradeBtn;
    Ref<Image> monumentImg;
    Ref<Button> monumentImgInfoBtn;
    Ref<Text> monumentName;
    Ref<Text> curLevel;
    Ref<Text> targetLevel;
    Ref<Image> monumentCostImg;
    Ref<Text> monumentCost;
    Ref<Button> getMonumentRewardAllBtn;
    TEMPLATE_FIELDS(worldMapBtn, worldMap_OnStage, worldMap_TextAni, worldMap_AfterStage, worldMap_Text,
                    worldMap_RedDot, upgradeObj, upgradeBtn, monumentImg, monumentImgInfoBtn, monumentName, curLevel,
                    targetLevel, monumentCostImg, monumentCost, getMonumentRewardAllBtn)
};
