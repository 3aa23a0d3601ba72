#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

class Text;

/// Explains the fever and counts the player's coins for it. Its button only closes it.
class PopupFever : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupFever"};

    void OnShowBefore() override;
    void OnClickFever() { Hide(); }

private:
    void OnCreate() override;
    void ShowCoins() const;

    Ref<Button> startBtn;
    Ref<Node> remindTimeRoot;
    Ref<Text> textRemindTime;
    Ref<Text> textCoin;
    TEMPLATE_FIELDS(startBtn, remindTimeRoot, textRemindTime, textCoin)
};
