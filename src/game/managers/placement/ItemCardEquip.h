#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/cards/ItemCardInventory.h"

/// A manager's card in the lists of the placement popup. It reports taps and changes no record.
class ItemCardEquip : public Component {
public:
    enum class State {
        None,
        /// Its buttons are shown.
        Equip,
    };

    void SetData(int manager, int facility);
    void ChangeState(State next);
    void SetLockDim(bool value) const { inventory->SetLockDim(value); }
    /// Marks it as the `number`-th of a choice.
    void SetSelect(bool value, int number) const;

    void OnClickCard();
    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickCardInfo();

    /// Each is given the manager.
    Callback<int> OnClick;
    Callback<int> OnEquip;
    Callback<int> OnUnEquip;
    /// After it was bought or levelled up through this cell.
    Callback<int> OnBuyRefresh;

    Ref<Button> btnEquip;
    Ref<Button> btnInfo;

private:
    void OnCreate() override;
    void ShowOtherSeat() const;
    void ShowSpeed() const;

    State state = State::None;
    int managerIdx = -1;
    int facilityIdx = -1;

    Ref<ItemCardInventory> inventory;
    Ref<Button> btnCard;
    Ref<Button> btnUnEquip;
    Ref<Node> selectBtn;
    Ref<Image> multiValueRoot;
    Ref<Text> multiValue;
    Ref<Image> multiValueImg;
    /// The badge of a manager who sits on another facility.
    Ref<Node> matchingObj;
    Ref<Text> matchingText;
    Ref<Image> workingFacilityIcon;
    /// Its own facility, grey unless that is this one.
    Ref<Node> facilityIcon;
    OptionalRef<Node> facilityIconBG;
    Ref<Node> selectObj;
    Ref<Text> selectIdxText;
    TEMPLATE_FIELDS(inventory, btnCard, btnEquip, btnUnEquip, btnInfo, selectBtn, multiValueRoot, multiValue,
                    multiValueImg, matchingObj, matchingText, workingFacilityIcon, facilityIcon, facilityIconBG,
                    selectObj, selectIdxText)
};
