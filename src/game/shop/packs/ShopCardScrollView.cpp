/*
 * Lays pack cards side by side and keeps one fractional index, scroller, for what stands in the
 * middle. Dragging, gliding and new data all end in ScrollTo, which clamps that index and hands
 * each cell a position across the width. The cell poses its animator by that position, and its
 * Update turns it big inside a narrow middle band. Drag and glide share one lifetime, so that
 * starting either stops a glide still under way.
 */
#include "game/shop/packs/ShopCardScrollView.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/PointerTarget.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/shop/Offers.h"
#include "game/shop/packs/CardPackSale.h"
#include "game/shop/screens/PopupShop.h"
#include "game/tables/ShopTables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ItemData.h"
#include "game/userdata/records/ShopData.h"

REGISTER_COMPONENT(ShopCard)
REGISTER_COMPONENT(ShopCardPackCell)
REGISTER_COMPONENT(ShopCardScrollView)

void ShopCardPackCell::OnStart() {
    GradeInfobtn->OnClick.Subscribe(this, [this] { CardGradeInfo(); });
    if (const auto shop = Screens().GetUI<PopupShop>())
        shopContentsCard = shop->GetContents(ShopTab::Cardpack);
    // An item without a pack keeps its template look and follows no advert time.
    if (!Pack())
        return;

    packArt->SetSkin(Pack()->resource_prefeb);
    if (const auto ticket = CurMode().FindItem(Pack()->price_idx))
        ItemSetMaterial(ticket->Count);
    Offers::Current().ADRemainTimeProperty.Subscribe(this, [this](int seconds) { AdSetMaterial(seconds); });
}

void ShopCardPackCell::UpdatePosition(float position) {
    currentPosition = position;
    if (animator->IsRunning())
        animator->Play("scroll", position);
    // Frozen, so that the position and not time sets the pose: 0.5 stands halfway through the
    // clip. While the animator is not running the position is only kept, and OnEnable applies it
    // later.
    animator->speed = 0;
}

void ShopCardPackCell::Update() {
    // With the default band and interval, card 1 is big at scroller 1.05 (position 0.485) but not
    // at 1.1 (0.47). A big card changes back only on a frame in which it moved, so one at rest
    // keeps its odds open.
    if (currentPosition > MinArewa && currentPosition < MaxArea && !big) {
        big = true;
        if (shopContentsCard)
            packArt->speed = 1;
        packArt->Play("CardPack_Idle");
        GetNode().SetAsLastSibling();
    } else if (currentPosition != prevposition && big) {
        big = false;
        GradInfoObj->SetActive(false);
        packArt->Play("Still");
        packArt->speed = 0;
    }
    prevposition = currentPosition;
}

void ShopCardPackCell::CardGradeInfo() const {
    GradInfoObj->SetActive(!GradInfoObj->IsActiveSelf() && Pack());
    if (!GradInfoObj->IsActiveSelf())
        return;
    const auto [normal, rare, unique] = CardPackSale::OddsTexts(Pack()->random_card_idx);
    NormalText->SetText(normal);
    RareText->SetText(rare);
    UniqueText->SetText(unique);
}

void ShopCardPackCell::ItemSetMaterial(int count) const {
    if (shopContentsCard)
        packArt->GetNode().look = count < 1 ? BaseMaterial : ItemGetMaterial;
}

void ShopCardPackCell::AdSetMaterial(int seconds) const {
    // Only the advert packs follow the cool time; the others keep the look that their ticket count
    // gave them.
    if (Pack() && (Pack()->random_card_idx == Config::CardType::ADPack ||
                   Pack()->random_card_idx == Config::CardType::EventADPack))
        packArt->GetNode().look = seconds < 1 ? ItemGetMaterial : BaseMaterial;
}

void ShopCardScrollView::UpdateData(const std::vector<Ref<ShopCard>>& items) {
    GetNode().DestroyChildren();
    cells.clear();
    for (const Ref<ShopCard>& item : items)
        cells.emplace_back(cellPrefab.Make(&GetNode()))->UpdateContent(item);
    SortingList();
    // The old index is clamped to the new list: 4 becomes 2 when three items are left.
    ScrollTo(scroller);
}

void ShopCardScrollView::ForceMove(int idx) {
    constexpr float GlideSeconds = 1;
    glide.Renew();
    const auto target = static_cast<float>(idx);
    // An index outside the list is harmless, since ScrollTo clamps each step. The last call lands
    // on the whole index.
    Tween::Start(glide)
        .Append(Tweens::Value(
            scroller, target, GlideSeconds, [this](float index) { ScrollTo(index); }, Ease::OutCubic))
        .OnComplete([this, target] { ScrollTo(target); });
}

void ShopCardScrollView::SortingList() const {
    // Each card moved to the end is drawn over those before it, so three cards end up in the order
    // 2, 1, 0.
    for (auto cell = cells.rbegin(); cell != cells.rend(); ++cell)
        (*cell)->GetNode().SetAsLastSibling();
}

void ShopCardScrollView::OnDrag(const PointerEvent& event) {
    glide.Renew();
    // On a width of 1000 with an interval of 0.3, a card is 300 wide, so dragging 150 to the left
    // adds 0.5 to the index.
    ScrollTo(scroller - event.delta.x / (GetNode().Size().x * cellInterval));
}

void ShopCardScrollView::ScrollTo(float index) {
    // The inner max keeps the upper bound at 0 for an empty list; std::clamp must not get a bound
    // below the lower one.
    scroller = std::clamp(index, 0.0f, static_cast<float>(std::max(Count(cells) - 1, 0)));
    for (int i = 0; i < Count(cells); ++i) {
        // At scroller 1 and interval 0.3, cards 0 to 3 stand at 0.2, 0.5, 0.8 and 1.1, and the
        // last is hidden.
        const float position = 0.5f + (static_cast<float>(i) - scroller) * cellInterval;
        // Switched on before it is placed, because a cell whose animator is not running does not
        // take the pose.
        cells[i]->SetActive(position >= 0 && position <= 1);
        cells[i]->UpdatePosition(position);
    }
}
