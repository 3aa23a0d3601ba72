#pragma once

#include "game/ui/UIBase.h"

/// A notice that the event is over.
class PopupEventEnd : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventEnd"};
};
