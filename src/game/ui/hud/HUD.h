#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/hud/PopupMenu.h"

/// The stage's top bar: money, material, gems, the options and the menu.
class HUD : public HUDBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUD", true};

    void OnShowBefore() override;
    void SyncData();
    /// Shows the material as it is, held or not.
    void SyncMaterial() const;

    /// Where a flying currency lands; zero for one without a counter here.
    Vec2 GetHUDWorldPos(int idx) const;
    Vec2 GetMenuPos() const { return menu_image->Position(); }

    /// The material counter stands still, until what was granted has flown to it.
    bool MaterialTextHold = false;

private:
    void OnCreate() override;

    Lifetime counters;

    Ref<Text> MoneyText;
    Ref<Text> MaterialText;
    Ref<Text> CashText;
    /// The first opens the options, and the second drops `menuObj`.
    Ref<Button> MenuBtn;
    Ref<Button> moreBtn;
    Ref<Button> moneyBtn;
    Ref<Button> materialBtn;
    Ref<Button> cashBtn;
    Ref<Node> menu_image;
    Ref<PopupMenu> menuObj;
    TEMPLATE_FIELDS(MoneyText, MaterialText, CashText, MenuBtn, moreBtn, moneyBtn, materialBtn, cashBtn, menu_image,
                    menuObj)
};
