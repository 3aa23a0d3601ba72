#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/lumpets/screens/LumpetRpsIcon.h"
#include "game/tables/TowerTables.h"
#include "game/ui/UIBase.h"

#include <array>
#include <optional>
#include <vector>

/// A Lumpet to send up the tower, in the list or in a seat: its face, grade, battle type and power.
class ItemTowerLumpetSelect : public Component {
public:
    void Init(int lumpetIdx, Callback<Ref<ItemTowerLumpetSelect>> callback);
    void OnClickBtn();
    void Select() const { checkObj->SetActive(true); }
    void Unselect() const { checkObj->SetActive(false); }

    int lumpetIdx = 0;
    Callback<Ref<ItemTowerLumpetSelect>> btnAction;

private:
    void OnCreate() override;

    Ref<Image> img;
    Ref<Image> bg;
    Ref<LumpetRpsIcon> rpsIcon;
    Ref<Button> btn;
    /// The chosen mark.
    Ref<Node> checkObj;
    Ref<Text> lumpetPowerText;
    TEMPLATE_FIELDS(img, bg, rpsIcon, btn, checkObj, lumpetPowerText)
};

/// The team for one stage: the boss, what the stage gives and asks, four seats and the Lumpets to fill them, and the
/// way into the battle.
class PopupTowerLumpetSelect : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupTowerLumpetSelect"};
    static constexpr int LumpetSelectMax = 4;

    void Init(const Kestovan::TowerStageData& row);
    void Refresh();
    void CalcLumpetPower() const;
    void OnClickItem(const Ref<ItemTowerLumpetSelect>& cell);
    void OnClickDeselect(const Ref<ItemTowerLumpetSelect>& icon);
    void OnClickEnter();
    void OnClickInstantClear() const;
    void OnClickBack() const;
    void OnClickHelp() const;
    void OnClickInstantClearInfo() const;
    void OnClickLumpetInventory() const;
    /// The first Lumpet of the list. There is always one.
    Ref<Node> GetFirstLumpet() const;
    /// Wins a stage at once for a ticket and pays its repeat rewards; its clear, stars and first-clear state stay as
    /// they are.
    static void TowerInstantClear(const Kestovan::TowerStageData& row);

    void OnBackKey() override;

    Maybe<const Kestovan::TowerStageData> data;

private:
    void OnCreate() override;
    /// The seat that holds the Lumpet, or -1.
    int SeatOf(int lumpetIdx) const;
    /// The list's cell of the Lumpet, or nothing.
    Ref<ItemTowerLumpetSelect> CellOf(int lumpetIdx) const;

    Ref<Button> backBtn;
    Ref<Text> stageName;
    Ref<LumpetRpsIcon> rpsType;
    Ref<Text> bossName;
    Ref<Image> bossImg;
    /// The boss's hit points.
    Ref<Text> value;
    Ref<Text> recommendLumpetPower;
    Ref<Text> rewardTitle;
    std::vector<Ref<Node>> rewardObj;
    std::vector<Ref<Image>> rewardIcon;
    std::vector<Ref<Text>> rewardValue;
    std::vector<Ref<Node>> starList;
    std::vector<Ref<Text>> textList;
    Ref<Button> helpBtn;
    std::vector<Ref<ItemTowerLumpetSelect>> selectedIconList;
    Ref<Text> lumpetPowerText;
    Ref<Text> lumpetPowerCalcedText;
    Ref<Node> upArrow;
    Ref<Node> downArrow;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
    Prototype<ItemTowerLumpetSelect> towerLumpetItem;
    std::vector<Ref<ItemTowerLumpetSelect>> itemList;
    Ref<Button> enterBtn;
    Ref<Button> instantClearBtn;
    Ref<Button> instantClearInfoBtn;
    Ref<Button> lumpetInventoryBtn;
    Maybe<const Kestovan::TowerMonsterData> bossData;
    std::array<std::optional<int>, LumpetSelectMax> selectList;
    int maxConditions = 3;
    TEMPLATE_FIELDS(backBtn, stageName, rpsType, bossName, bossImg, value, recommendLumpetPower, rewardTitle, rewardObj,
                    rewardIcon, rewardValue, starList, textList, helpBtn, selectedIconList, lumpetPowerText,
                    lumpetPowerCalcedText, upArrow, downArrow, scrollRect, content, towerLumpetItem, enterBtn,
                    instantClearBtn, instantClearInfoBtn, lumpetInventoryBtn)
};

namespace TowerLobby {

/// A Lumpet's own power in the tower, 1.0 for each thousandth of its earnings bonus at its level.
float LumpetPower(int lumpetIdx);

} // namespace TowerLobby
