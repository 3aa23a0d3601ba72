#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// Darkens the screen and turns any tap into one action. Its opener closes it.
class PopupGlobalDim : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/GlobalDim"};

    void Init(Callback<> _action) { action = std::move(_action); }
    void OnClickBtn() const { action(); }

    Callback<> action;

private:
    void OnCreate() override;

    Ref<Button> btn;
    TEMPLATE_FIELDS(btn)
};
