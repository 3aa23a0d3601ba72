#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/CellCache.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/hud/HudPackageComponent.h"

/// The column on the stage's left: the timed offers, and VIP below them.
class HUDLeft : public HUDBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUDLeft", true};

    /// Hangs it under the quest panel and shows the offers, the tower's excepted.
    void Init();
    /// Shows the offers again, after the shop has made new ones.
    void UpdatePackage() { ShowPackages(true); }

    void ClickVip();
    void ClickBoost();
    void ClickPass();

private:
    void OnCreate() override;
    void ShowPackages(bool withTowerPackage);

    CellCache<HudPackageComponent> cachedComponets;

    Ref<Node> iconRoot;
    Prototype<HudPackageComponent> packagePrefab;
    Ref<Button> Vip_btn;
    TEMPLATE_FIELDS(iconRoot, packagePrefab, Vip_btn)
    TEMPLATE_ACTION(ClickBoost)
    TEMPLATE_ACTION(ClickPass)
};
