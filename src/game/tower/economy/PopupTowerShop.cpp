#include "game/tower/economy/PopupTowerShop.h"

#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/economy/PopupTowerGachaInfo.h"
#include "game/tower/economy/TimerSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(ItemTowerShop)
REGISTER_COMPONENT(PopupTowerShop)

using Config::CurrencyID;
using Config::RewardType;
using Kestovan::TowerShopData;

namespace {

TowerData& Tower() {
    return *UserData().towerData;
}

/// Island coins and rice are sold as time of production, and show as the bare amount that it makes.
bool IsTimedCurrency(const TowerShopData& row) {
    return row.reward_type == RewardType::Currency &&
           (row.reward_idx == CurrencyID::KorvatCoin || row.reward_idx == CurrencyID::KorvatRice);
}

} // namespace

void ItemTowerShop::OnCreate() {
    buyBtn->OnClick.Subscribe(this, [this] { OnClickBuy(); });
    infoBtn->OnClick.Subscribe(this, [this] { OnClickGachaInfo(); });
    // Only tower coins refresh the button at once: the products are priced in them.
    Tower().towerCoin.Subscribe(this, [this](const BigInt&) {
        if (itemData)
            RefreshBuyBtn();
    });
}

int ItemTowerShop::Purchases() const {
    return Tower().buyData.ValueOr(itemData->order, 0);
}

bool ItemTowerShop::IsSoldOut() const {
    // A limit of 0 sells nothing, as the counter says.
    return itemData->limit >= 0 && itemData->limit - Purchases() < 1;
}

void ItemTowerShop::RefreshBuyBtn() const {
    buyBtn->SetInteractable(ProjectUtility::CheckCost(itemData->cost_type, itemData->cost_idx, itemData->cost_value) &&
                            !IsSoldOut());
}

void ItemTowerShop::Init(const TowerShopData& _itemData) {
    itemData = _itemData;
    const TowerShopData& row = *itemData;
    itemName->SetText(ProjectUtility::GetRewardString(row.reward_type, row.reward_idx));
    itemImage->SetSprite(ProjectUtility::GetRewardIconImg(row.reward_type, row.reward_idx));
    infoBtn->GetNode().SetActive(row.reward_type == RewardType::MiniGameGacha);
    if (row.reward_type == RewardType::Manager)
        if (const auto manager = Kestovan::Tables::GetTable<Kestovan::ManagerBasic>()->GetData(row.reward_idx))
            itemBg->color = Config::GetLumpetGradeBGColor(manager->manage_grade);

    costIcon->SetSprite(ProjectUtility::GetRewardIconImg(row.cost_type, row.cost_idx));
    costText->SetText(std::to_string(row.cost_value));

    const BigInt amount = ProjectUtility::CheckGetTimerReward(row.reward_type, row.reward_idx, row.reward_value);
    const std::string shown = Kestovan::Utility::CalculateMoneyToString(amount);
    itemValue->SetText(IsTimedCurrency(row) ? shown : "x" + shown);

    const bool limited = row.limit >= 0;
    remainObj->SetActive(limited);
    soldOutObject->SetActive(limited && IsSoldOut());
    if (limited)
        remainCount->SetText(Format("{0} / {1}", std::max(0, row.limit - Purchases()), row.limit));
    RefreshBuyBtn();
}

void ItemTowerShop::OnClickBuy() {
    if (!itemData)
        return;
    const TowerShopData row = *itemData;
    if (!ProjectUtility::CheckCost(row.cost_type, row.cost_idx, row.cost_value) || IsSoldOut())
        return;

    UserDataSystem& user = UserData();
    user.SetReward(row.cost_type, row.cost_idx, -row.cost_value);
    // A capsule is opened by its grant, which shows what it held in a popup of its own.
    const BigInt amount = ProjectUtility::CheckGetTimerReward(row.reward_type, row.reward_idx, row.reward_value);
    user.SetReward(row.reward_type, row.reward_idx, amount);
    if (row.reward_type != RewardType::MiniGameGacha)
        ProjectUtility::PlayGoodsEffect(row.reward_type, row.reward_idx, amount, {.reward = false});
    ++Tower().buyData[row.order];
    user.Save(false);
    Init(row);
    Track("m_tower_coin", {{"group", row.group_id}, {"order", row.order}, {"amount", row.cost_value}});
}

void ItemTowerShop::OnClickGachaInfo() {
    Screens().OpenUI<PopupTowerGachaInfo>(
        this, [group = itemData->reward_idx](const Ref<PopupTowerGachaInfo>& popup) { popup->Init(group); });
}

void PopupTowerShop::OnCreate() {
    UIBase::OnCreate();
    if (backBtn)
        backBtn->OnClick.Subscribe(this, [this] { Hide(); });
}

void PopupTowerShop::Clear() {
    for (const Ref<ItemTowerShop>& cell : itemList)
        cell->GetNode().Destroy();
    itemList.clear();
}

void PopupTowerShop::Init() {
    Clear();
    const int group = Tower().curShopGroup;
    for (const TowerShopData* row :
         Kestovan::Tables::GetTable<Kestovan::TowerShop>()->Where(&TowerShopData::group_id, group)) {
        const Ref<ItemTowerShop> cell = item.Make(itemHolder);
        cell->Init(*row);
        itemList.push_back(cell);
    }
    SetRemainText();
    if (TimerSystem& timers = *GameRoot::Instance().TimerSystem; timers.towerShopRefresh.Get())
        timers.TowerReddotOff();
}

void PopupTowerShop::Update() {
    SetRemainText();
}

void PopupTowerShop::SetRemainText() const {
    const DateTime end = GameRoot::Instance().TimerSystem->towerShopEnd;
    const int seconds = Saturate(std::trunc((end - TimeSystem::GetCurTime()).TotalSeconds()));
    remainTime->SetText(Tr("str_tower_shop_reset_time", Kestovan::Utility::GetTimeStringFormattingShort(seconds)));
}

Ref<Node> PopupTowerShop::TutoGetLimitItem() const {
    const auto limited = std::ranges::find_if(itemList, [](const Ref<ItemTowerShop>& cell) {
        return cell && cell->ItemData() && cell->ItemData()->limit > 0;
    });
    return limited == itemList.end() ? nullptr : (*limited)->TutoGetRemainObj();
}
