#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/managers/cards/ManagerCardView.h"

/// A manager's card with its level and its spare cards: `<Use template="UI/Managers/ItemCardInventory"/>`.
class ItemCardInventory : public ManagerCardView {
public:
    /// Answers whether the manager is owned, and follows its record. `OnlyCardInfo` leaves the lock as it is.
    bool SetData(int _managerIdx, Callback<> _onLevelupCallback = {}, bool OnlyCardInfo = false);
    /// How many a pack held.
    void SetGachaCnt(int cnt) const;
    void SetSelect(bool value) const { selectObj->SetActive(value); }
    void SetLockDim(bool value) const;
    void RefreshRedDot() const;

    bool IsLock() const { return lockObj && lockObj->IsActiveSelf(); }

    void OnClick() const { (IsLock() ? OnClickCardLock : OnClickCard)(); }
    /// Opens the manager's own popup.
    void OnClickInfo();
    void OnClickBuy();

    /// The owner sets these three; `SetData` leaves them alone.
    Callback<> OnClickCard;
    Callback<> OnClickCardLock;
    /// After the manager was bought or levelled up through this cell.
    Callback<int> OnBuyRefresh;

private:
    void OnCreate() override;
    void ShowFixed(int level, std::string count, float share) const;

    int new_get_gem_price = std::numeric_limits<int>::max();

    OptionalRef<Node> lockObj;
    Ref<Node> lockDim;
    Ref<Node> lockIcon;
    OptionalRef<Button> InfoBtn;
    OptionalRef<Button> BuyBtn;
    Ref<Node> selectObj;
    Ref<Node> notiIcon;
    Ref<Node> Starbg_obj;
    OptionalRef<Text> textGachaCnt;
    TEMPLATE_FIELDS(lockObj, lockDim, lockIcon, InfoBtn, BuyBtn, selectObj, notiIcon, Starbg_obj, textGachaCnt)
    TEMPLATE_ACTION(OnClickBuy)
};
