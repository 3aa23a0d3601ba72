/*
 * Sells card packs for tickets or gems and hands the purchase to PopupGacha. Set chooses the row
 * that prices and purchases refer to, and the prices are redrawn as its ticket count changes. Buy
 * settles how to pay, but the price is taken in a callback that the popup runs just before it
 * draws. The size of the last purchase is remembered, so that the result screen can show its price
 * and repeat it.
 */
#include "game/shop/packs/CardPackSale.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/quests/QuestKind.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/packs/CardDraw.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/stage/StageValues.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ItemData.h"

REGISTER_COMPONENT(CardPackSale)

using Config::CurrencyID;
using Config::RewardType;

std::array<std::string, 3> CardPackSale::OddsTexts(int group) {
    const auto [normal, rare, unique] = CardDraw::Odds(group);
    return {Tr("str_shop_cardpack_info_normal", normal), Tr("str_shop_cardpack_info_rare", rare),
            Tr("str_shop_cardpack_info_unique", unique)};
}

void CardPackSale::OpenPacks(const Kestovan::ShopCardpackData& pack, int count, const Ref<CardPackSale>& retryTarget,
                             const Callback<>& pay) {
    // For a shop pack the opening's idx is the group of random cards, not the index of the pack
    // itself.
    PopupGacha::Opening opening{.gachatype = PopupGacha::OpenType::Shop,
                                .idx = pack.random_card_idx,
                                .value = count,
                                .opentype = CardOpenType::AllFacility,
                                .retryTarget = retryTarget,
                                .blockRetry = !retryTarget};
    // The guarantee belongs to the purchase of ten; a single card is drawn without it.
    if (count == Ten)
        opening.guarantee = {pack.guarantee_grade, pack.guarantee_manager_type};
    const auto clearBadge = [] {
        Badges().ChangeOnceNotification(NotificationCategory::HudBottomShopCardkPack, false);
    };
    // The screens own the closing callback, not the sale, so the badge is cleared even if the sale
    // is gone by then. The count is added to the quest inside the payment callback, so an opening
    // that never arrives does not advance it.
    PopupGacha::Open(&Screens(), opening, clearBadge, [pay, count] {
        pay();
        GameRoot::Instance().QuestSystem->AddActiveQuestValue(QuestKind::PacksOpened, count);
    });
}

void CardPackSale::OnCreate() {
    OneBtn->OnClick.Subscribe(this, [this] { OnClickOne(); });
    TenBtn->OnClick.Subscribe(this, [this] { OnClickTen(); });
}

void CardPackSale::Set(const Kestovan::ShopCardpackData& row) {
    // Ends the subscriptions for the previous pack, which would otherwise go on redrawing the
    // prices. Only the row's address is kept, so the row has to outlive its use here.
    disposables.Renew();
    pack = &row;

    // Used both for the ticket record that exists now and for records added later. The check of
    // the ID is needed for the second case, as OnAdd reports other items too.
    const auto follow = [this](const Shared<ItemData>& item) {
        if (item && item->ItemID == pack->price_idx)
            item->CountProperty.Subscribe(disposables, [this](int) { ShowPrices(); });
    };
    ShowPrices();
    follow(CurMode().FindItem(row.price_idx));
    CurMode().ItemData.OnAdd.Subscribe(disposables, follow);
}

void CardPackSale::Clear() {
    StopFollowing();
    pack = nullptr;
}

// Needs a pack to be set; callers test for that first. A ticket without a record counts as 0.
int CardPackSale::Tickets() const {
    const Shared<ItemData> ticket = CurMode().FindItem(pack->price_idx);
    return ticket ? ticket->CountProperty.Get() : 0;
}

// Tickets are shown as held against needed, so 12 tickets for a purchase of ten read "12/10". With
// 9 tickets the price is ten times the gem price, since the two are not mixed. Without a pack the
// text is blank and the price counts as not affordable.
CardPackSale::Price CardPackSale::PriceOf(int count) const {
    if (pack && Tickets() >= count)
        return {ProjectUtility::GetRewardIconImg(RewardType::Item, pack->price_idx),
                Format("{0}/{1}", Tickets(), count)};
    const int gems = pack ? pack->gem_price * count : 0;
    return {ProjectUtility::GetRewardIconImg(RewardType::Currency, CurrencyID::Cash), pack ? std::to_string(gems) : "",
            pack && UserData().Cash.Get() >= gems};
}

void CardPackSale::ShowPrices() const {
    const Price one = PriceOf(1);
    OneIconImg->SetSprite(one.icon);
    textOne->SetText(one.text);
    const Price ten = PriceOf(Ten);
    TenIconImg->SetSprite(ten.icon);
    textTen->SetText(ten.text);
}

// True means that an opening was asked for, not that it has been paid. With too few gems the last
// purchase size is left as it was.
bool CardPackSale::Buy(int count) {
    if (!pack)
        return false;
    const bool withTickets = Tickets() >= count;
    const int gems = pack->gem_price * count;
    if (!withTickets && UserData().Cash.Get() < gems) {
        Screens().OpenUI<PopupInsufficient>(
            this, [](const Ref<PopupInsufficient>& popup) { popup->Set(CurrencyID::Cash); }, OnInsufficientClosed, true,
            ProjectUtility::GetRunStage());
        return false;
    }

    prevOpenCnt = count;
    // The means of payment, the amount and the row are captured now, so a later Set or Clear
    // cannot change what this purchase costs while the popup loads.
    OpenPacks(*pack, count, blockRetry ? nullptr : this, [row = pack, withTickets, gems, count] {
        if (withTickets) {
            UserData().SetReward(RewardType::Item, row->price_idx, -count);
            return;
        }
        UserData().SetReward(RewardType::Currency, CurrencyID::Cash, -gems);
        // Reached for gems alone, because a ticket purchase has returned above.
        OpenCardPackLog(row->idx, gems, count);
    });
    return true;
}

// Two pack indexes share each label, and packs outside these four are not tracked. A count of 1
// takes the plain label and 10 the one ending in x10.
void CardPackSale::OpenCardPackLog(int packIdx, int use_currency, int open_cnt) {
    const bool isClassA = packIdx == 2 || packIdx == 1002;
    const bool isClassS = packIdx == 3 || packIdx == 1003;
    if (isClassA)
        TrackGemSpend(open_cnt < Ten ? "a_grade_file" : "a_grade_filesx10", use_currency);
    else if (isClassS)
        TrackGemSpend(open_cnt < Ten ? "s_grade_file" : "s_grade_filesx10", use_currency);
}
