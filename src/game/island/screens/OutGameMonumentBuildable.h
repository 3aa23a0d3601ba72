#pragma once

#include "game/ui/InGameFloatingUI.h"

/// The marker over a monument that waits to be built.
class OutGameMonumentBuildable : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/OutGame/MonumentBuildable", false, true};

    using InGameFloatingUI::Init;
    virtual void Init(const Ref<Node>& parent, Vec2 pos);
    virtual void Init(const Ref<Node>& parent, Callback<> _action, Vec2 pos);

private:
    void OnCreate() override;

    Callback<> action;

    Ref<Button> btn;
    TEMPLATE_FIELDS(btn)
};
