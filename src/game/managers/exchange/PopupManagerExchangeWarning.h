/*
 * Declares a yes-or-no popup that is filled by one call to Set and answers through callbacks
 * rather than a return value.
 */
#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// Asks before a trade whose cards are worth more than it needs.
class PopupManagerExchangeWarning : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerExchangeWarning"};

    void Set(int overPoint, Callback<> onYes, Callback<> onNo);

private:
    void OnCreate() override;
    void Answer(const Callback<>& answer);

    // Both are kept from Set until a tap, and the next Set replaces them.
    Callback<> OnYes;
    Callback<> OnNo;

    Ref<Text> textDesc;
    Ref<Button> YesBtn;
    Ref<Button> NoBtn;
    TEMPLATE_FIELDS(textDesc, YesBtn, NoBtn)
};
