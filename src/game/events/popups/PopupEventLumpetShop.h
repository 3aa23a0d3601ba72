#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/lumpets/screens/ItemLumpetShopList.h"
#include "game/ui/UIBase.h"

#include <array>
#include <vector>

/// A claimed event mission's gift: up to three top-grade Lumpets that the event's island has not got yet, one of them
/// for free. Refresh draws again; a hire closes the shop.
class PopupEventLumpetShop : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventLumpetShop"};

    /// Draws the offer and fills the cells.
    void Init();
    void OnClickRefreshBtn();

    /// The Lumpets on offer, -1 for an empty cell.
    const std::array<int, 3>& Offer() const { return offer; }
    /// The grade-3 Lumpets that the current record set does not own, in table order.
    static std::vector<int> Candidates();

protected:
    void OnCreate() override;
    void OnShowBefore() override;

private:
    Ref<Button> refreshBtn;
    std::vector<Ref<ItemLumpetShopList>> slot;
    std::array<int, 3> offer{-1, -1, -1};
    TEMPLATE_FIELDS(refreshBtn, slot)
};

/// A second page of event Lumpets, with nothing to do beyond showing its cells.
class PopupEventSelectLumpet : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventSelectLumpet"};

private:
    std::vector<Ref<ItemLumpetShopList>> slot;
    TEMPLATE_FIELDS(slot)
};
