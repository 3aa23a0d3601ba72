#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "game/tables/TowerTables.h"
#include "game/ui/UIBase.h"

#include <vector>

/// One floor of the tower in the lobby's list: its boss, whether it is open, the stage that is next, the rewards of
/// its boss stage and how many of its stars have been earned.
class ItemTowerSelect : public Component {
public:
    void Init(const Kestovan::TowerStageData& data);
    /// Opens the floor's stages.
    void EnterStage() const;
    Ref<Node> GetEnterBtn() const { return &enterBtn->GetNode(); }

private:
    void OnCreate() override;
    void ShowLock(bool open) const;

    Ref<Image> bossImage;
    Ref<Image> bgImage;
    /// The band behind an open floor's name; a locked floor's name stands on the cell itself.
    Ref<Image> namePlate;
    Ref<Text> bossName;
    Ref<Text> curChallenge;
    Ref<Text> conditionChallenge;
    Ref<Node> textWarning;
    Ref<Node> lockObj;
    Ref<Node> lockObj2;
    Ref<Node> clearObj;
    Ref<Node> rewardObj;
    std::vector<Ref<Image>> rewardIcon;
    std::vector<Ref<Text>> rewardText;
    std::vector<Ref<Node>> checkFloorReward;
    Ref<Node> rewardDim;
    Ref<Slider> curStarSlider;
    Ref<Node> starTextHolder;
    Ref<Text> curStarText;
    Ref<Text> maxStarText;
    Ref<Node> completeText;
    Ref<Button> enterBtn;
    /// The floor's top row.
    Maybe<const Kestovan::TowerStageData> stageData;
    TEMPLATE_FIELDS(bossImage, bgImage, namePlate, bossName, curChallenge, conditionChallenge, textWarning, lockObj,
                    lockObj2, clearObj, rewardObj, rewardIcon, rewardText, checkFloorReward, rewardDim, curStarSlider,
                    starTextHolder, curStarText, maxStarText, completeText, enterBtn)
};

/// The tower's lobby: one cell for each floor, floor 1 at the bottom. Its opener calls `Init`.
class PopupTowerMain : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerMain"};

    void Init();
    /// Leaves the tower for the island.
    void OnClickBackBtn() const;
    /// The enter button of floor 1. There is always one.
    Ref<Node> GetFirstStageBtn() const;

    void OnBackKey() override;

private:
    void OnCreate() override;

    Ref<Button> backBtn;
    Ref<ScrollView> scrollRect;
    Prototype<ItemTowerSelect> itemTowerStage;
    Ref<Node> content;
    std::vector<Ref<ItemTowerSelect>> itemList;
    Ref<Text> title;
    TEMPLATE_FIELDS(backBtn, scrollRect, itemTowerStage, content, title)
};
