#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RecycleScrollRect.h"
#include "game/managers/exchange/ExchangeScreen.h"
#include "game/ui/UIBase.h"

class ItemCardExchange;
class ManagerData;

/// Lets the player pick spare cards until they are worth the points that a trade needs.
class PopupManagerExchangeSelect : public ExchangeScreen {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupManagerExchangeSelect"};

    void Init(PopupType type);
    /// Adds or takes back one card. A card is accepted while any points are missing, whatever it is worth.
    bool UpDownSelect(int managerIdx, bool up);
    bool IsMaxPoint() const { return CalculatePoint() >= NeededPoints(); }
    int CalculatePoint() const;
    void SetTotalPointText() const;
    /// Shows the page of the current grade, which drops the selection.
    void RefreshManager();
    /// Drops the selection and goes back to the start of the list.
    void ClearCnt();
    /// The cells that the list holds at the moment.
    std::vector<Ref<ItemCardExchange>> Cells() const;

    void OnClickLeft();
    void OnClickRight();
    /// Picks the commonest cards first, and among those the highest levels.
    void OnClickAutoEquip();
    void OnClickClear();
    void OnClickApply();
    void OnClickExpCoinPlus();
    void OnClickExpCoinMinus();

    void OnShowBefore() override;
    void OnShowAfter() override;

private:
    static constexpr int PageCount = 3;

    void OnCreate() override;
    int NeededPoints() const { return maxPoint * expCoinMultiCnt; }
    int Grade() const { return scrollIdx + 1; }
    void FindOffers();
    void FindSpareCards();
    void ShowPage();
    Routine FillList();
    void Bind(int index, const Ref<Node>& slot);
    void DropSelection();
    void OpenConfirmation();

    /// A page for each grade.
    std::array<Offers, PageCount> listManagerIdxs{};
    int scrollIdx = 0;
    std::vector<Shared<ManagerData>> foundManagerDatas;
    Selection selectManager;
    /// The points for one trade.
    int maxPoint = 0;
    /// How many trades for material are made at once, and the most that may be.
    int expCoinMultiCnt = 1;
    int manager_card_exchange_count = 0;
    int manager_card_exchange_normal_cost = 0;
    int manager_card_exchange_rare_cost = 0;
    int manager_card_exchange_unique_cost = 0;

    Ref<RecycleScrollRect> scrollRect;
    AssetKey slotPrefab;
    Ref<Node> emptyObj;
    Ref<Text> textTotalPoint;
    Ref<Text> textGrade;
    Ref<Image> managerGradeBG;
    Ref<Button> leftBtn;
    Ref<Button> rightBtn;
    Ref<Button> expCoinPlusBtn;
    Ref<Button> expCoinMinusBtn;
    Ref<Button> autoEquipBtn;
    Ref<Button> clearBtn;
    Ref<Button> ApplyBtn;
    TEMPLATE_FIELDS(scrollRect, slotPrefab, emptyObj, textTotalPoint, textGrade, managerGradeBG, leftBtn, rightBtn,
                    expCoinPlusBtn, expCoinMinusBtn, autoEquipBtn, clearBtn, ApplyBtn)
};
