/*
 * Opens the VIP popup on a click, passing the host's refresh callback as it stands at that moment.
 */
#include "game/shop/screens/VipBanner.h"

#include "engine/scene/Component.h"
#include "game/shop/screens/PopupVIP.h"

REGISTER_COMPONENT(VipBanner)

void VipBanner::OnCreate() {
    vipBtn->OnClick.Subscribe(this, [this] { OnClickGotoVip(); });
}

void VipBanner::OnClickGotoVip() const {
    PopupVIP::Open(this, OnRefreshVipCheck);
}
