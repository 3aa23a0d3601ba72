#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/ui/CellCache.h"
#include "game/ui/hud/HudPackageComponent.h"

#include <vector>

/// The tower lobby's top bar: tickets and the time to the next, cash and tower coins, the ways to more of each, and the
/// offers that a lost battle made. Flying rewards land on it while the tower is on.
class HudTowerTop : public Component {
public:
    /// How many offers it shows.
    static constexpr int MaxPackages = 4;

    Vec2 GetCashPos() const;
    Vec2 GetTicketPos() const;
    Vec2 GetTowerCoinPos() const;
    Vec2 GetBackPos() const;

    void Init();
    void UpdatePackage();
    void OnClickTicket();
    void OnClickCash();
    void OnClickShopBtn();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void ShowTicketCount(int count) const;
    void ShowPackages();

    Ref<Text> cashText;
    Ref<Button> cashBtn;
    Ref<Text> maxTicketText;
    Ref<Text> ticketText;
    Ref<Button> ticketBtn;
    Ref<Node> ticketTimeObj;
    Ref<Text> ticketTimeText;
    Ref<Text> towerCoinText;
    Ref<Button> towerCoinBtn;
    Ref<Button> shopBtn;
    Ref<Node> backBtnTrans;
    Ref<Node> iconRoot;
    Prototype<HudPackageComponent> packagePrefab;
    CellCache<HudPackageComponent> cachedComponets;
    int maxTicketCount = 0;
    /// The ticket count's colour while it is not above the maximum.
    Color ticketColor;
    /// Follows the record set, which a load replaces.
    Lifetime records;
    TEMPLATE_FIELDS(cashText, cashBtn, maxTicketText, ticketText, ticketBtn, ticketTimeObj, ticketTimeText,
                    towerCoinText, towerCoinBtn, shopBtn, backBtnTrans, iconRoot, packagePrefab)
};
