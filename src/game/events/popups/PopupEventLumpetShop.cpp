/*
 * Draws up to three different Lumpets of the offered grade that the current record set lacks, and
 * puts them into the shop's cells. Each showing and each press of refresh goes through `Init`,
 * which throws the last offer away and draws from a fresh candidate list.
 */
#include "game/events/popups/PopupEventLumpetShop.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/lumpets/screens/ItemLumpetShopList.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/UserDataMode.h"

REGISTER_COMPONENT(PopupEventLumpetShop)
REGISTER_COMPONENT(PopupEventSelectLumpet)

namespace {

constexpr int OfferedGrade = 3;
/// The stand-in Lumpet that the tables keep for what has none.
constexpr int PlaceholderLumpet = 99999;

} // namespace

void PopupEventLumpetShop::OnCreate() {
    UIBase::OnCreate();
    refreshBtn->OnClick.Subscribe(this, [this] { OnClickRefreshBtn(); });
}

void PopupEventLumpetShop::OnShowBefore() {
    UIBase::OnShowBefore();
    Init();
}

std::vector<int> PopupEventLumpetShop::Candidates() {
    std::vector<int> candidates;
    for (const auto& row : Kestovan::Tables::GetTable<Kestovan::LumpetBasic>()->DataList())
        if (row.lumpet_grade == OfferedGrade && row.idx != PlaceholderLumpet && !CurMode().FindLumpet(row.idx))
            candidates.push_back(row.idx);
    return candidates;
}

void PopupEventLumpetShop::Init() {
    offer = {-1, -1, -1};
    std::vector<int> candidates = Candidates();
    // Three candidates or fewer are all offered without a draw: two of them, a and b, give {a, b,
    // -1}.
    if (Count(candidates) <= Count(offer)) {
        for (int i = 0; i < Count(candidates); ++i)
            offer.at(i) = candidates[i];
    } else {
        for (int& place : offer) {
            const int drawn = Dice().Exclusive(0, Count(candidates));
            place = candidates[drawn];
            // Taking out the drawn one keeps it from being offered twice; with 5 candidates the
            // three draws are from 5, 4 and 3.
            candidates.erase(candidates.begin() + drawn);
        }
    }

    for (int i = 0; i < Count(offer) && i < Count(slot); ++i) {
        const Ref<ItemLumpetShopList>& cell = slot[i];
        // The cells are reused from draw to draw, so one hidden here is shown again below once the
        // offer fills it.
        if (offer.at(i) < 1) {
            cell->SetActive(false);
            continue;
        }
        cell->Init(offer.at(i), ItemLumpetShopList::ELumpetShopSlot::ShopSelling, 0);
        cell->OnEventHire = {this, [this] { Hide(); }};
        cell->SetActive(true);
    }
}

void PopupEventLumpetShop::OnClickRefreshBtn() {
    Init();
}
