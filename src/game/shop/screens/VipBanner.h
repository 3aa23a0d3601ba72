#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

/// A strip in another popup that leads to the VIP offer: `<Use template="UI/Shop/VipBanner"/>`. Its host hides it from
/// those who have VIP.
class VipBanner : public Component {
public:
    void OnClickGotoVip() const;

    /// The host's refresh, run when the offer closes.
    Callback<> OnRefreshVipCheck;

private:
    void OnCreate() override;

    Ref<Button> vipBtn;
    TEMPLATE_FIELDS(vipBtn)
};
