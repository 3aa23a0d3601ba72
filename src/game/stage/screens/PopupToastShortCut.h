#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// Announces a new facility or slot for a moment, with a button that leads there.
class PopupToastShortCut : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupToastShortCut"};

    void Show() override;
    /// A `slotIdx` of -1 announces the facility itself. `onClosed` runs once it has hidden.
    void Show(int idx, int slotIdx, Callback<> onClosed);
    void OnHideAfter() override;
    void OnClickGoto();

private:
    void OnCreate() override;
    void Update() override;

    Ref<Image> facilityImg;
    Ref<Node> addSlotObj;
    Ref<Node> newObj;
    Ref<Text> textDesc;
    Ref<Button> GotoBtn;
    float maxTimeDelta = 3;
    TEMPLATE_FIELDS(facilityImg, addSlotObj, newObj, textDesc, GotoBtn, maxTimeDelta)

    float timeDelta = 0;
    int facilityIdx = 0;
    int facilitySlotIdx = -1;
    Callback<> ShowCloseCallback;
};
