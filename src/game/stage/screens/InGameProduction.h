#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

#include <deque>

/// Shows a few figures over a facility, one after the other.
class InGameProduction : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/Production"};

    /// One figure.
    struct Sequence {
        std::string title;
        Sprite icon;
        std::string value;
    };

    /// It hides itself after the last, and then runs `endAction`.
    void Show(std::deque<Sequence> messages, Callback<> endAction);

private:
    void OnEnable() override;
    void ShowNext();

    Ref<Text> title;
    Ref<Text> value;
    Ref<Image> icon;
    Ref<Animator> productionAni;
    TEMPLATE_FIELDS(title, value, icon, productionAni)

    std::deque<Sequence> direction;
    Callback<> onEnd;
};
