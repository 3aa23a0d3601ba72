/*
 * Declares a confirmation popup that changes no team itself: it shows the manager and leaves the
 * consequence of a yes to the callback that its opener sets.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/ui/UIBase.h"

/// Asks before a manager is taken from the facility where it works.
class PopupManagerChange : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerChange"};

    // Does not touch `OnOk`, which the opener sets separately.
    void SetData(int managerIdx);
    // Runs `OnOk` and then hides; hiding by another way drops the callback without running it.
    void OnClickAssign();
    void Hide() override;

    /// Every hide clears it.
    Callback<> OnOk;

private:
    void OnCreate() override;

    Ref<ItemCardInventory> cardInventory;
    Ref<Image> imgFacility;
    Ref<Image> imgProperty;
    Ref<Image> imgBuffIcon;
    Ref<Text> textPropertyName;
    Ref<Text> textBuffName;
    Ref<Text> textBuffValue;
    Ref<Button> OkBtn;
    TEMPLATE_FIELDS(cardInventory, imgFacility, imgProperty, imgBuffIcon, textPropertyName, textBuffName, textBuffValue,
                    OkBtn)
};
