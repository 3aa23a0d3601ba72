#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/lumpets/screens/ItemLumpetInventoryList.h"
#include "game/ui/UIBase.h"

/// One cell of the inventory by itself, over a button whose action the opener gives.
class PopupLumpetInventoryInfo : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupLumpetInventoryInfo"};

    void Init(int lumpetId, int slotId, Callback<> onFire);

private:
    void OnCreate() override;

    Callback<> fireAction;

    Ref<ItemLumpetInventoryList> item;
    Ref<Button> fireBtn;
    TEMPLATE_FIELDS(item, fireBtn)
};
