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
#include "game/lumpets/screens/LumpetRpsIcon.h"
#include "game/tables/TowerTables.h"
#include "game/ui/UIBase.h"

#include <vector>

/// A stage on a floor's path: its boss, its battle type and number, its lock, and its first-clear rewards until it is
/// cleared, its stars after.
class ItemTowerStageSelect : public Component {
public:
    void Init(const Kestovan::TowerStageData& row, bool isBoss);
    /// Opens the team for the stage, unless it is still locked.
    void OnClickEnter() const;
    Ref<Node> GetEnterBtn() const { return &enterBtn->GetNode(); }

    Maybe<const Kestovan::TowerStageData> data;

private:
    void OnCreate() override;

    Ref<Image> img;
    Ref<LumpetRpsIcon> rpsType;
    Ref<Node> lockObj;
    Ref<Text> order;
    Ref<Button> enterBtn;
    /// The way down to the stage before.
    Ref<Node> lineDown;
    Ref<Node> firstRewardObj;
    std::vector<Ref<Image>> firstRewardIcon;
    std::vector<Ref<Text>> firstRewardText;
    std::vector<Ref<Node>> starList;
    TEMPLATE_FIELDS(img, rpsType, lockObj, order, enterBtn, lineDown, firstRewardObj, firstRewardIcon, firstRewardText,
                    starList)
};

/// The floor's boss stage, on the side where a stage of its number would stand.
class ItemTowerStageSelectBoss : public Component {
public:
    void Init(const Kestovan::TowerStageData& row, bool isBoss) const;

private:
    Ref<ItemTowerStageSelect> left;
    Ref<ItemTowerStageSelect> right;
    TEMPLATE_FIELDS(left, right)
};

/// The stages of one floor as a path up to its boss, with the floor's stars and the reward that they earn.
class PopupTowerStageSelect : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerStageSelect"};

    void Init(int floor);
    /// Back to the list of floors.
    void OnClickBack() const;
    /// Claims the floor's reward once every star is earned, and otherwise tells what it holds.
    void OnClickGetReward();
    /// The first stage's enter button.
    Ref<Node> GetFirstStageBtn() const;
    /// Nothing for a stage that is not on the page, or the boss's.
    Ref<ItemTowerStageSelect> GetStageItem(int stageIdx) const;
    int StageIdx() const { return stageIdx; }

    void OnBackKey() override;

private:
    void OnCreate() override;

    Ref<Button> backBtn;
    Ref<Text> stageTitleText;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Prototype<ItemTowerStageSelect> stageItemLeft;
    Prototype<ItemTowerStageSelect> stageItemRight;
    Prototype<ItemTowerStageSelectBoss> stageItemBoss;
    std::vector<Ref<Node>> itemList;
    Ref<Node> clearObj;
    Ref<Node> starTextObj;
    Ref<Text> curStarText;
    Ref<Text> maxStarText;
    Ref<Slider> starSlider;
    Ref<Button> floorRewardSliderBtn;
    Ref<Button> floorRewardBtn;
    Ref<Node> floorRewardBtnRedDot;
    Ref<Node> received;
    int stageIdx = 0;
    int maxStarCnt = 0;
    int curStarCnt = 0;
    TEMPLATE_FIELDS(backBtn, stageTitleText, scrollRect, content, stageItemLeft, stageItemRight, stageItemBoss,
                    clearObj, starTextObj, curStarText, maxStarText, starSlider, floorRewardSliderBtn, floorRewardBtn,
                    floorRewardBtnRedDot, received)
};

/// What a floor's reward holds, and how many stars it still asks for.
class PopupTowerFloorReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerFloorReward"};

    void Init(int floorIdx);

private:
    std::vector<Ref<Node>> rewardObj;
    std::vector<Ref<Image>> rewardIcon;
    std::vector<Ref<Text>> rewardText;
    Ref<Node> incompleteTextObj;
    Ref<Node> completeTextObj;
    Ref<Text> curStarText;
    Ref<Text> maxStarText;
    Ref<Button> reewardBtn;
    int floorIdx = 0;
    int maxStarCnt = 0;
    int curStarCnt = 0;
    TEMPLATE_FIELDS(rewardObj, rewardIcon, rewardText, incompleteTextObj, completeTextObj, curStarText, maxStarText,
                    reewardBtn)
};

/// A stage's conditions for its stars, and those already met.
class PopupTowerWinCondition : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerWinCondition"};

    void Init(const Kestovan::TowerStageData& row) const;

private:
    std::vector<Ref<Node>> starList;
    std::vector<Ref<Text>> textList;
    TEMPLATE_FIELDS(starList, textList)
};

/// How the instant clear works.
class PopupTowerClearInfo : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerClearInfo"};
};

namespace TowerLobby {

/// The row's condition texts, each with its value, into the slots; a condition that the table lacks keeps its slot's
/// text.
void ShowConditions(const Kestovan::TowerStageData& row, const std::vector<Ref<Text>>& textList);
/// Each star shown where the stage's clears hold its condition; all hidden before the first clear.
void ShowEarnedStars(const Kestovan::TowerStageData& row, const std::vector<Ref<Node>>& starList);

} // namespace TowerLobby
