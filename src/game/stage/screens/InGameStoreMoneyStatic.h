/*
 * Shows an amount of money that the caller has already turned into text, with an optional button
 * that explains it.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/InGameFloatingUI.h"
#include "game/ui/UIBase.h"

/// The money that waits on the exit's pile.
class InGameStoreMoneyStatic : public InGameFloatingUI {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/InGame/StoreMoneyStatic"};
    static constexpr Kestovan::FloatingDepthAttribute FloatingDepth{0};

    // The string is shown as given, so units and shortening are up to the caller.
    void UpdateValue(const std::string& money) const { text->SetText(money); }
    /// Explains why money piles up.
    void OnclickSynergy() const;

    bool IsPopupSynergyNoti = false;

private:
    void OnCreate() override;

    Ref<Text> text;
    // An optional reference may be unbound, so test it before use, as OnCreate does.
    OptionalRef<Button> SynergyWarringBtn;
    OptionalRef<Node> RedObj;
    OptionalRef<Node> GreenProgress;
    TEMPLATE_FIELDS(text, SynergyWarringBtn, RedObj, GreenProgress)
};
