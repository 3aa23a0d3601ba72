#pragma once

#include "engine/scene/Fields.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// Points for a moment at the button that a shortcut has led to. There is one, so load it with caching.
class InGameFocusArrow : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/FocusArrow"};
    /// In front of the facility panels, since it points at one of their buttons.
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{100};

    void Show();
    void Hide() const { SetActive(false); }

private:
    void Update() override;

    float hideTime = 3;
    TEMPLATE_FIELDS(hideTime)

    float deltaTime = 0;
};
