#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/cards/ItemCardInventory.h"

class PopupManagerExchangeSelect;

/// A manager's spare cards in the exchange, and how many of them are to be given.
class ItemCardExchange : public Component {
public:
    /// Without a selection screen it only shows.
    void SetData(int _managerIdx, int cnt, const Ref<PopupManagerExchangeSelect>& _parents);
    void SetCnt(int cnt);
    void UpdateBtnState() const;
    Ref<Button> TutoGetPlusBtn() const { return plusBtn; }

    int managerIdx = -1;
    Ref<Button> plusBtn;

private:
    void OnCreate() override;
    void OnClickPlus();
    void OnClickMinus();

    Ref<PopupManagerExchangeSelect> parents;
    int selectCnt = 0;
    int curHasCnt = 0;

    Ref<ItemCardInventory> item;
    Ref<Button> minusBtn;
    Ref<Node> cntRoot;
    Ref<Text> cntText;
    TEMPLATE_FIELDS(item, plusBtn, minusBtn, cntRoot, cntText)
};
