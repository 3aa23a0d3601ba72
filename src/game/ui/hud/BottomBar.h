#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "game/core/Config.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/BottomComponent.h"
#include "game/ui/hud/HUDBar.h"

/// What the bottom bars of the stage and the island share: the cards, the shop, the Lumpets and the event.
class BottomBar : public HUDBar, public Kestovan::ILocalizeRefresh {
public:
    void RefreshText() override;

    /// Where flying rewards land.
    Vec2 GetCardBtnPos() const { return cardBtn->Position(); }
    Vec2 GetShopBtnPos() const { return shopBtn->Position(); }
    Vec2 GetLumpetBtnPos() const { return lumpetBtn->Position(); }

protected:
    void OnCreate() override;
    /// The way from the island or an event to the main stage, for a player who has cleared it: choosing the next city.
    void OpenStageSelect();

    Ref<BottomComponent> cardBtn;
    Ref<BottomComponent> shopBtn;
    Ref<BottomComponent> lumpetBtn;
    Ref<BottomComponent> eventBtn;

private:
    void OnClickCard();
    void OnClickShop();
    void OnClickLumpet();
    void OnClickEvent();
    /// A tap on its lock tells what opens the feature.
    void TellWhatOpens(BottomComponent& button, Config::ContentsOpenType feature);
    void SetUpEventButton();
    void FollowEventCountdown(bool locksButton);
    void ShowUnlockHint(int stage) const;

    Ref<Text> lumpetPowerText;
    /// The event's countdown, or when it unlocks. Its parent is shown and hidden with it.
    Ref<Text> eventMessageText;
    TEMPLATE_FIELDS(cardBtn, shopBtn, lumpetBtn, eventBtn, lumpetPowerText, eventMessageText)
};
