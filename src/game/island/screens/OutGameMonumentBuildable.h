/*
 * A marker whose position is given by the caller, not worked out from the parent.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// The marker over a monument that waits to be built.
class OutGameMonumentBuildable : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/OutGame/MonumentBuildable"};

    using InGameFloatingUI::Init;
    // Places the marker and leaves `action` as it was.
    virtual void Init(const Ref<Node>& parent, Vec2 pos);
    virtual void Init(const Ref<Node>& parent, Callback<> _action, Vec2 pos);

private:
    void OnCreate() override;

    // Replaced by the Init that takes one, and run on each press.
    Callback<> action;

    Ref<Button> btn;
    TEMPLATE_FIELDS(btn)
};
