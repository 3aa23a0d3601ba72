#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/AchievementBar.h"

/// The island's top bar: four balances, the options and the achievements.
class HudOutGameTop : public AchievementBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUDOutGameTop", true};

    void OnShowBefore() override;
    void SyncData();
    /// Where a flying currency lands; zero for one without a place here.
    Vec2 GetHUDWorldPos(int idx) const;

private:
    void OnCreate() override;

    Lifetime counters;

    Ref<Text> moneyText;
    Ref<Text> korvatCoin;
    Ref<Text> cashText;
    /// The rice.
    Ref<Text> ticketText;
    Ref<Button> menuBtn;
    Ref<Button> korvatCoinBtn;
    Ref<Button> ticketBtn;
    Ref<Button> cashBtn;
    TEMPLATE_FIELDS(moneyText, korvatCoin, cashText, ticketText, menuBtn, korvatCoinBtn, ticketBtn, cashBtn)
};
