#pragma once

#include "engine/draw/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/managers/cards/ItemCard.h"

class ManagerData;

/// A manager's card with its level and its spare cards: `<Use template="UI/Managers/ItemCardInventory"/>`.
class ItemCardInventory : public Component {
public:
    /// Answers whether the manager is owned, and follows its record. `OnlyCardInfo` leaves the lock as it is.
    bool SetData(int _managerIdx, Callback<> _onLevelupCallback = {}, bool OnlyCardInfo = false);
    void UpdateSlider(int cur, int max) const;
    void UpdateLv(int lv) const;
    /// How many a pack held.
    void SetGachaCnt(int cnt) const;
    void SetSelect(bool value) const { selectObj->SetActive(value); }
    void SetLockDim(bool value) const;
    void RefreshRedDot() const;

    int ManagerIdx() const { return managerIdx; }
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
    void Follow(const ManagerData& record);
    void ShowFixed(int level, std::string count, float share) const;

    int managerIdx = 0;
    int new_get_gem_price = std::numeric_limits<int>::max();
    Callback<> OnLevelUpRefresh;
    Lifetime disposables;

    Ref<ItemCard> card;
    OptionalRef<Text> textName;
    Ref<Text> textLv;
    Ref<Text> textProgressCurLv;
    Ref<Text> textProgressMaxLv;
    Ref<Slider> sliderCnt;
    Ref<Node> lvUpPossible;
    OptionalRef<Node> lockObj;
    Ref<Node> lockDim;
    Ref<Node> lockIcon;
    Ref<Image> imgFacilityProperty;
    OptionalRef<Image> imgProperty;
    OptionalRef<Button> InfoBtn;
    OptionalRef<Button> BuyBtn;
    Ref<Node> selectObj;
    Ref<Node> notiIcon;
    Ref<Node> Starbg_obj;
    OptionalRef<Text> textGachaCnt;
    TEMPLATE_FIELDS(card, textName, textLv, textProgressCurLv, textProgressMaxLv, sliderCnt, lvUpPossible, lockObj,
                    lockDim, lockIcon, imgFacilityProperty, imgProperty, InfoBtn, BuyBtn, selectObj, notiIcon,
                    Starbg_obj, textGachaCnt)
    TEMPLATE_ACTION(OnClickBuy)
};
