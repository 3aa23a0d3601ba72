/*
 * A button that gets its size and its action from Init, which must come before the first press.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

class SpriteRenderer;

/// An unseen button over a building, sized to it.
class OutGameMonumentButton : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/OutGame/MonumentButton"};
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{20};

    using InGameFloatingUI::Init;
    // `rend` is not read: the size comes from `sizeX` and `sizeY`, in the same units as the
    // camera's size.
    virtual void Init(const Ref<Node>& parent, const Ref<SpriteRenderer>& rend, float sizeX, float sizeY,
                      Callback<> _action);

private:
    void OnCreate() override;

    Callback<> action;

    Ref<Button> openBtn;
    // Resized by Init to cover most of the building's area.
    Ref<Node> rect;
    TEMPLATE_FIELDS(openBtn, rect)
};
