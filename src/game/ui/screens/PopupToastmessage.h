#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/ui/UIBase.h"

/// A short notice that passes by itself.
class PopupToastmessage : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupToastmessage"};

    /// Opens the toast with that text.
    static void Tell(const std::string& text);

    using UIBase::Show;
    void Show(const std::string& _message) { message->SetText(_message); }
    void SetAnimSpeed(float speed) { activeAnimator->speed = speed; }

private:
    Ref<Text> message;
    TEMPLATE_FIELDS(message)
};

/// The fixed notice that the rich visitor is on his way.
class PopupToastMessageRich : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupToastMessageRich"};
};
