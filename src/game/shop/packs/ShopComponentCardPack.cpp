/*
 * Fills the shop's pack entries from the pack table and opens the free pack after an advert. The
 * tab makes its entries once, then has each of them run Set again whenever it is enabled, which
 * picks up changes in VIP and cool time. Set splits on whether the pack is free: a free one
 * follows the shared advert timer, a paid one hands its row to the sale part. The timer
 * subscription lives in disposables, which each Set renews.
 */
#include "game/shop/packs/ShopComponentCardPack.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/Offers.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/packs/CardDraw.h"
#include "game/shop/packs/CardPackSale.h"
#include "game/shop/packs/PopupCardPackInfo.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopExtentions.h"
#include "game/tables/ShopTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/ShopData.h"

REGISTER_COMPONENT(ShopComponentCardPack)
REGISTER_COMPONENT(ShopContentsCard)

namespace {

bool HasVip() {
    return GameRoot::Instance().ShopSystem->VIP;
}

bool IsFree(const Kestovan::ShopCardpackData& pack) {
    // A negative manager type marks the free pack, which gets the advert or VIP button in place of
    // a price and has no info to open.
    return pack.guarantee_manager_type < 0;
}

/// The packs of one manager type share the free pack's picture in this list.
std::string_view ListSkin(std::string_view skin) {
    return skin == "CardPack_Trade" || skin == "CardPack_Moon" || skin == "CardPack_Sun" ? "CardPack_Ad" : skin;
}

} // namespace

void ShopComponentCardPack::OnCreate() {
    for (const Ref<Button>& free : {AD, Vip})
        free->OnClick.Subscribe(this, [this] { OnClickAD(); });
    infoBtn->OnClick.Subscribe(this, [this] { OpenInfo(); });
}

Maybe<const Kestovan::ShopCardpackData> ShopComponentCardPack::Row() const {
    return Kestovan::Tables::GetTable<Kestovan::ShopCardpack>()->GetData(tableIdx);
}

void ShopComponentCardPack::Set(int idx) {
    // SameRow keeps the stored index, so the same call serves as a refresh.
    if (idx != SameRow)
        tableIdx = idx;
    // Dropped before the row is looked up, so that repeated refreshes do not pile up subscriptions
    // and a former free pack's timer cannot write over the new note.
    disposables.Renew();
    const auto row = Row();
    if (!row)
        return;

    packArt->SetSkin(ListSkin(row->resource_prefeb));
    nameText->SetText(Tr(row->name));
    AD->SetActive(IsFree(*row) && !HasVip());
    Vip->SetActive(IsFree(*row) && HasVip());
    sale->SetActive(!IsFree(*row));
    infoBtn->SetInteractable(!IsFree(*row));
    infoMark->SetActive(!IsFree(*row));
    ShowOdds(row->random_card_idx);

    if (IsFree(*row)) {
        // The tip comes first, so that a running cool time is what the line shows.
        ShowNote("str_shop_ad_cardpack_tip", "Card_Normal_Bg");
        Offers::Current().ADRemainTimeProperty.Subscribe(disposables, [this](int seconds) { UpdateAdTime(seconds); });
        return;
    }
    // The guaranteed grade picks the note and its colour. Any other grade leaves both as they
    // were.
    if (row->guarantee_grade == Config::ManagerGrade::Unique)
        ShowNote("str_shop_s_class_cardpack_tip", "Card_Unique_Bg");
    else if (row->guarantee_grade == Config::ManagerGrade::Rare)
        ShowNote("str_shop_a_class_cardpack_tip", "Card_Rare_Bg");
    sale->Set(*row);
}

void ShopComponentCardPack::ShowOdds(int group) const {
    const std::array<int, 3> odds = CardDraw::Odds(group);
    const std::array<std::string, 3> texts = CardPackSale::OddsTexts(group);
    std::vector<std::string> possible;
    // Both arrays run over the same grades. Odds of 70, 30 and 0 give the first two texts with a
    // slash between them, and the impossible grade is left out.
    for (size_t grade = 0; grade < odds.size(); ++grade)
        if (odds[grade] > 0)
            possible.push_back(texts[grade]);
    rateText->SetText(Join(possible, "/"));
}

void ShopComponentCardPack::ShowNote(std::string_view textKey, std::string_view colorKey) const {
    notiText->SetText(Tr(textKey));
    BGImg->color = Config::GetImageColor(colorKey);
}

void ShopComponentCardPack::UpdateAdTime(int seconds) const {
    // At 1 second the pack is still waiting; at 0 it is ready. Only the button's enabled state
    // follows here: which of the two is seen was settled in Set, so a change of VIP needs another
    // Set.
    const bool isReady = seconds < 1;
    (HasVip() ? Vip : AD)->SetInteractable(isReady);
    // A VIP sees the note line only during the cool time. Without VIP it stays, with either the
    // tip or the time left.
    notiText->GetNode().Parent()->SetActive(!isReady || !HasVip());
    notiText->SetText(isReady
                          ? Tr("str_shop_ad_cardpack_tip")
                          : Tr("str_shop_ad_cardpack_time", Kestovan::Utility::GetTimeStringFormattingShort(seconds)));
}

void ShopComponentCardPack::OnClickAD() {
    const auto row = Row();
    if (!row)
        return;
    // Bound to the screens, and holding the row instead of this entry, so the pack still opens if
    // the entry is gone when the advert ends. The cool time is reset from the opening's callback,
    // so an unwatched advert does not start it.
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::CardPack, &Screens(), [row](bool watched) {
        if (watched)
            CardPackSale::OpenPacks(*row, 1, nullptr, [] { GameRoot::Instance().ShopSystem->ResetADCardtime(); });
    });
}

void ShopComponentCardPack::OpenInfo() const {
    Screens().OpenUI<PopupCardPackInfo>(this, [this](const Ref<PopupCardPackInfo>& popup) { popup->Set(tableIdx); });
}

void ShopContentsCard::OnCreate() {
    // Packs whose picture name contains "Quest" are not listed for sale.
    for (const Kestovan::ShopCardpackData* row : Kestovan::ShopCardpackExtention::GetListByGameType())
        if (row->resource_prefeb.find("Quest") == std::string::npos)
            packList.emplace_back(CardPackPrefab.Make(CardRoot))->Set(row->idx);
}

void ShopContentsCard::OnEnable() {
    for (const Ref<ShopComponentCardPack>& pack : packList)
        pack->Set(ShopComponentCardPack::SameRow);
}
