#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/core/Config.h"
#include "game/managers/placement/ManagerTeam.h"
#include "game/ui/UIBase.h"

class Dropdown;
class InGameFacilityBase;
class InfoValueObject;
class ItemCardEquip;
class ManagerBatchComponent;
class RecycleScrollRect;
class ScrollView;

/// Where the player chooses a facility's managers. It edits a copy of the team, which only `OnClickApply` writes back.
/// The figures beside the seats are in PopupManagerSituateFigures.cpp.
class PopupManagerSituate : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerSituate"};

    PopupManagerSituate();

    /// Nothing opens for a facility that is missing or has no record.
    static void Open(const Ref<InGameFacilityBase>& facility);
    void SetFacility(const Ref<InGameFacilityBase>& facility);

    /// -1 once the facility is gone.
    int TargetFacilityIdx() const;
    const ManagerTeam& CurEquipManagerIdx() const { return equipManagerIdx; }
    /// A seat of the copy, or -1.
    int FindEquipManagerSlot(int managerIdx) const;
    int FindEmptyManagerSlot() const { return FindEquipManagerSlot(Placement::Nobody); }

    /// Redraws a seat, and with `update` all that follows from the team.
    void UpdateManager(int idx, bool update);
    void UpdateSlotPos();
    void RefreshList();
    /// Keeps the seated managers out of the owned list.
    void UpdateEquipList();
    void UpdateAuto() const;
    void UpdateBenefit();
    void UpdateNotification() const;

    /// `upgradeIdx` is the manager that is about to gain a level, or -1.
    void OnClickApply(int upgradeIdx);
    void OnClickAutoEquip();
    void OnClickCloseBtn();
    void OnChangeDropdown(int option);
    void OnChangeBuyDropdown(int option);
    void OnClickSynergy() const { synergyTooltip->SetActive(true); }
    /// Stops placing.
    void OnClickDim() const { SetPlacing(false); }
    void OnClickDeselect();

    // What the tutorial points at; nothing past the last.

    Ref<Node> GetTutorialBatchObject(int idx) const;
    Ref<Node> GetTutorialBatchInfoBtn(int idx) const;
    Ref<Node> GetTutorialManagerSlot(int idx) const;

    void OnShowAfter() override;

private:
    void OnCreate() override;
    void Update() override;

    void LockSeats();
    void ShowNames() const;
    void ShowPresentFigures();
    void ShowSetBonuses(int atHome) const;

    Routine RebuildViews();
    void ShowList(RecycleScrollRect& view, const ManagerRows& managers) const;
    void FillOwnedCell(int index, const Ref<Node>& cell);
    void FillBuyCell(int index, const Ref<Node>& cell);
    void ScrollTo(int managerIdx) const;

    void AskToPlace(int managerIdx);
    void StartPlacing(int managerIdx);
    /// Dims all but the open seats, which then take the next tap.
    void SetPlacing(bool placing) const;
    void Assign(int seat, int managerIdx);

    Ref<InGameFacilityBase> facilityBase;
    ManagerTeam equipManagerIdx = Placement::EmptyTeam;
    /// How many seats are open.
    int MaxSlot = Config::Slot_MAX;
    /// The managers that fit: owned and not in the copy, owned and in it, and not owned.
    ManagerRows listBasicData;
    ManagerRows listEquipBasicData;
    ManagerRows listBuyData;
    int dropdownIdx = 0;
    int dropdownBuyIdx = 0;
    Ref<ItemCardEquip> selectItemCard;
    /// Waits to be dropped on a seat.
    int selectManagerIdx = Placement::Nobody;
    /// The facility's added speed and its seconds when the popup was filled, and the added speed of the copy.
    float originBuffValue = 0;
    float originProductTime = 0;
    float batchBenefit = 0;

    std::vector<Ref<ManagerBatchComponent>> managerSlots;
    /// Holds both lists, one above the other.
    Ref<ScrollView> shelves;
    Ref<RecycleScrollRect> haveScrollRect;
    Ref<RecycleScrollRect> buyScrollRect;
    AssetKey slotPrefab;
    Ref<Node> buyListObj;
    Ref<Node> noManagerText;
    Ref<Dropdown> dropdown;
    Ref<Dropdown> dropdownBuy;
    Ref<Button> ApplyBtn;
    Ref<Button> AutoEquipBtn;
    Ref<Button> synergyBtn;
    Ref<Button> deselectBtn;
    Ref<Node> SelectDim;
    Ref<Node> synergyTooltip;
    Ref<Text> textFacilityName;
    Ref<Text> textTitleInfoName;
    Ref<Text> textObjectValueName;
    Ref<Text> textObjectValue;
    Ref<Text> textBuffName;
    Ref<Text> textBuffValue;
    Ref<Text> textProductTime;
    Ref<Text> textAutoValue;
    Ref<Text> textSynergyValue;
    /// One line for each size of set, and the keys of the materials of a line that is not reached and of one that is.
    std::vector<Ref<Text>> synergyBuffTexts;
    std::vector<std::string> synergyFontMaterial;
    Ref<Slider> autoConditionSlider;
    Ref<Node> AutoObject;
    Ref<Image> imgFacilityProperty;
    Ref<InfoValueObject> productBuffValue;
    Ref<InfoValueObject> productTimeValue;
    TEMPLATE_ACTION(OnClickDim)
};

/// An arrow and an amount, for how a figure would change.
class InfoValueObject : public Component {
public:
    /// Points up for a gain above 0 and down for one below; 0 shows nothing.
    void Show(float gain, const std::string& amount = {}) const;

private:
    Ref<Node> upRoot;
    Ref<Node> downRoot;
    Ref<Text> upText;
    Ref<Text> downText;
    TEMPLATE_FIELDS(upRoot, downRoot, upText, downText)
};
