/*
 * Runs the shop page: a timed set of offers, a paid refresh and a paid rise of the shop's level.
 * The saved shop record is the source of truth, and cells are drawn from it through ShowOffer.
 * Update watches the timer, and a run-out timer, a bought refresh and a new level all end in
 * Restock, which restarts the timer, draws the offers and saves. The chances and the upgrade
 * button are brought up to date separately, by SetProbabilityText and CheckShopUpgradable.
 */
#include "game/lumpets/screens/LumpetShopComponent.h"

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/core/Utility.h"
#include "game/lumpets/LumpetDraw.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/lumpets/screens/ItemLumpetShopList.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/lumpets/screens/PopupLumpetList.h"
#include "game/lumpets/screens/PopupToastLumpetLvUp.h"
#include "game/shop/ShopUtility.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetShopData.h"
#include "game/userdata/records/StageData.h"

#include <array>

#include <fmt/format.h>

REGISTER_COMPONENT(LumpetShopComponent)

namespace {

using CellState = ItemLumpetShopList::ELumpetShopSlot;

/// Lets the question close before the shortage is told.
constexpr float ShortageDelay = 0.5f;

LumpetShopData& ShopRecord() {
    return *MainData().LumpetShopData;
}

// The last row is taken as the top level and the number of rows as the highest level, so the rows
// must run upwards from level 1 without gaps.
const auto& ShopLevels() {
    return Kestovan::Tables::GetTable<Kestovan::ShopLumpetGacha>()->DataList();
}

// Gathers the two sets of cost columns, so that showing, checking and paying can loop over the
// same pair.
std::array<Config::RewardItemData, 2> UpgradeCosts(const Kestovan::ShopLumpetGachaData& row) {
    return {{{row.cost_type_0, row.cost_id_0, row.cost_value_0}, {row.cost_type_1, row.cost_id_1, row.cost_value_1}}};
}

ProjectUtility::LumpetPrice RefreshPrice() {
    return {Config::RewardType::Currency, DefineValue("lumpet_shop_hire_time_type"),
            DefineValue("lumpet_shop_hire_time_type_cost")};
}

} // namespace

DateTime LumpetShopComponent::GetNextRefreshTime() {
    return ShopRecord().startTime.AddSeconds(DefineValue("lumpet_shop_hire_time"));
}

void LumpetShopComponent::OnCreate() {
    refreshBtn->OnClick.Subscribe(this, [this] { OnClickRefreshBtn(); });
    upgradeBtn->OnClick.Subscribe(this, [this] { OnClickUpgradeBtn(); });
    infoBtn->OnClick.Subscribe(this, OnClickInfo);
    // The first argument is matched with what the cells still show. ShowOffer then reads the
    // record afresh, so a cell whose entry no longer holds a positive id turns to sold out.
    ShopRecord().slot.OnReplace.Subscribe(this, [this](int replaced, int) {
        for (int i = 0; i < Count(slot); ++i)
            if (slot[i]->lumpetId == replaced)
                ShowOffer(i, CellState::ShopSoldOut);
    });
    // Either balance can decide whether the upgrade is affordable, so a change in each one checks
    // the button again.
    const auto recheck = [this](const BigInt&) { CheckShopUpgradable(); };
    MainData().Rice.Subscribe(this, recheck);
    MainData().KorvatCoin.Subscribe(this, recheck);
}

void LumpetShopComponent::Init() {
    // Once the time is past, the old offers are not drawn, because the next Update replaces them.
    // The comparison is the exact opposite of the one there, so a moment equal to the refresh time
    // still counts as running.
    if (TimeSystem::GetCurTime() <= GetNextRefreshTime())
        for (int i = 0; i < Count(slot); ++i)
            ShowOffer(i, CellState::ShopSoldOut);
    SetProbabilityText();
    CheckShopUpgradable();
}

void LumpetShopComponent::Update() {
    // The refresh comes before the text, which then counts down from the new start and not from a
    // time already past.
    if (TimeSystem::GetCurTime() > GetNextRefreshTime())
        Refresh(true);
    SetRefreshText();
}

void LumpetShopComponent::SetRefreshText() const {
    // With 3725 seconds left the text reads 01:02:05.
    const TimeSpan left = GetNextRefreshTime() - TimeSystem::GetCurTime();
    refreshText->SetText(Tr("str_shop_lumpet_hire_time_desc",
                            fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds())));
}

void LumpetShopComponent::Refresh(bool noti) {
    if (noti)
        PopupToastmessage::Tell(Tr("str_shop_lumpet_hire_time_popup"));
    Restock(std::nullopt);
}

void LumpetShopComponent::TutorialRefresh() {
    Restock(DefineValue("tutorial_lumpet_idx"));
}

int LumpetShopComponent::LumpetGacha() {
    return LumpetDraw::Draw();
}

void LumpetShopComponent::Restock(std::optional<int> firstOffer) {
    LumpetShopData& shop = ShopRecord();
    // Restarting the timer is also what stops Update from refreshing again on the next frame.
    shop.startTime = TimeSystem::GetCurTime();
    shop.slot.Clear();
    for (int i = 0; i < Count(slot); ++i) {
        // The offer must be in the record before ShowOffer reads it. A draw that finds none is
        // stored all the same, which keeps each entry at the position of its cell.
        shop.slot.Add(i == 0 && firstOffer ? *firstOffer : LumpetGacha());
        ShowOffer(i, CellState::ShopClosed);
    }
    // One save after the loop covers the start time and all the offers.
    UserData().Save(false);
}

void LumpetShopComponent::ShowOffer(int position, CellState whenEmpty) const {
    const auto& offers = ShopRecord().slot;
    // A position past the end of the record counts as no offer, so a short or empty record is
    // harmless. Any id of 0 or below shows as `whenEmpty`.
    const int id = position < Count(offers) ? offers[position] : LumpetDraw::NoOffer;
    slot[position]->Init(id, id > 0 ? CellState::ShopSelling : whenEmpty, position);
}

void LumpetShopComponent::SetProbabilityText() const {
    const int level = ShopRecord().level;
    const auto row = LumpetDraw::Level(level);
    if (!row)
        return;
    // At the top level there is nothing to compare with, so the left column and the arrows are
    // hidden and the level reads "MAX".
    const bool isTop = level == ShopLevels().back().level;
    for (const Ref<Text>& chance : beforeValue)
        chance->SetActive(!isTop);
    for (const Ref<Node>& mark : arrow)
        mark->SetActive(!isTop);
    upgardeMaxRoot->SetActive(isTop);
    upgardeNoMaxRoot->SetActive(!isTop);
    shopLvText->SetText(Tr("str_shop_lumpet_hire_probability", isTop ? "MAX" : std::to_string(level)));

    // Counted once for both columns, so they differ by the level alone.
    const LumpetDraw::Counts counts = LumpetDraw::CountUnowned();
    LumpetDisplay::ShowChances(beforeValue, ProjectUtility::GetLumpetShopCalcRatio(*row, counts));
    // At the top the right column shows the current level, as there is no next row to read. Below
    // it, the row for level + 1 must exist.
    LumpetDisplay::ShowChances(
        afterValue, ProjectUtility::GetLumpetShopCalcRatio(isTop ? *row : *LumpetDraw::Level(level + 1), counts));
    // The costs are left as they were, since no further level can be bought.
    if (isTop) {
        upgradeBtn->SetInteractable(false);
        return;
    }
    const auto costs = UpgradeCosts(*row);
    for (int i = 0; i < Count(costs); ++i) {
        upgradeCostImg.at(i)->SetSprite(ProjectUtility::GetRewardIconImg(costs[i].rewardType, costs[i].rewardIdx));
        upgradeCostText.at(i)->SetText(Kestovan::Utility::CalculateMoneyToString(costs[i].rewardValue));
    }
}

void LumpetShopComponent::CheckShopUpgradable() const {
    upgradeBtn->SetInteractable(LumpetDraw::CanUpgradeShop());
}

void LumpetShopComponent::OnClickUpgradeBtn() {
    LumpetShopData& shop = ShopRecord();
    if (shop.level >= Count(ShopLevels())) {
        PopupMessage::Tell(Tr("str_lumpet_maxlv_popup_title"), Tr("str_lumpet_maxlv_popup"));
        return;
    }
    const auto row = LumpetDraw::Level(shop.level);
    if (!row)
        return;
    const auto costs = UpgradeCosts(*row);
    // Every cost is checked before any is paid, so a shortage of the second leaves the first
    // unspent.
    for (const auto& [type, idx, value] : costs) {
        if (ProjectUtility::CheckCost(type, idx, value))
            continue;
        const std::string name = ProjectUtility::GetRewardString(type, idx);
        ProjectUtility::ShowFailGoShopPopup(nullptr, name, Tr("str_shop_fail_popup_desc", name), true);
        return;
    }

    // The level rises before the costs are taken, so a recheck of the button that a payment sets
    // off already sees the new level.
    ++shop.level;
    for (const auto& [type, idx, value] : costs)
        UserData().SetReward(type, idx, -value);
    // Follows the new level and the payment because it ends in a save, which then holds both. The
    // toast is left out, as a level-up toast opens below.
    Refresh(false);
    SetProbabilityText();
    PlaySound("levelup");
    upgradeAnim->Play(LumpetDisplay::LevelUpState);
    PopupToastLumpetLvUp::Open();
}

void LumpetShopComponent::OnClickRefreshBtn() {
    Screens().OpenUI<PopupMessage>(this, [this](const Ref<PopupMessage>& message) {
        const ProjectUtility::LumpetPrice price = RefreshPrice();
        message->Show(Tr("str_shop_lumpet_hire_time_popup"), Tr("str_shop_lumpet_hire_time_popup_desc"), price.type,
                      price.idx, price.value, PopupMessage::Type::TWO_BTN, {this, [this] { BuyRefresh(); }}, {},
                      "str_shop_lumpet_hir_time_button", "str_shop_fail_popup_button2");
    });
}

void LumpetShopComponent::BuyRefresh() {
    // The price is read again on confirming, by the same function that the question used.
    const ProjectUtility::LumpetPrice price = RefreshPrice();
    if (!price.IsAffordable()) {
        // The price is captured by copy, since this call has long returned when the delay ends.
        GameRoot::Instance().WaitTimeAndCallback(ShortageDelay, [price] { PopupInsufficient::Open(price.idx); });
        return;
    }
    // Paid before the refresh, so that the save in there includes the payment.
    price.Pay();
    Refresh(true);
    ProjectUtility::TrackLumpetGems(MainData().StageData->StageIdx, "lumpet_list_refresh", price.value);
}

void LumpetShopComponent::OnClickInfo() {
    Screens().OpenUI<PopupLumpetList>();
}
