#include "game/services/standins/StandInScreens.h"

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/machine/services/Adverts.h"
#include "game/core/GameRoot.h"
#include "game/services/standins/StandInDialogs.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"

namespace {

constexpr int BannerOrder = 30500;
constexpr int DialogOrder = 31500;

Ref<Node> MakeOnTop(std::string_view key, int order) {
    const Ref<Node> node = Assets::InstantiateNow(key, GameRoot::Instance().GetMainCanvasTR());
    node->order = order;
    return node;
}

template <class Table>
std::optional<std::string> NameIn(const std::string& productId) {
    for (const auto& row : Kestovan::Tables::GetTable<Table>()->DataList())
        if (row.product_id == productId)
            return Tr(row.name);
    return std::nullopt;
}

std::string ProductName(const std::string& productId) {
    // All three tables are searched before the loop starts, and the first name found wins in the
    // order listed. A product in none of them is shown by its id.
    for (const auto& name : {NameIn<Kestovan::ShopVip>(productId), NameIn<Kestovan::ShopPackage>(productId),
                             NameIn<Kestovan::ShopCurrency>(productId)})
        if (name)
            return *name;
    return productId;
}

} // namespace

template <class T>
Ref<T> StandInScreens::Open(std::string_view key) {
    const Ref<T> dialog = MakeOnTop(key, DialogOrder)->GetComponent<T>();
    // Dialogs destroy themselves after hiding, so entries whose `Ref` has become empty are dropped
    // here rather than by the dialogs.
    std::erase(dialogs, Ref<StandInDialog>());
    dialogs.push_back(dialog);
    return dialog;
}

void StandInScreens::ShowAdvert(bool rewarded, Callback<bool> onClosed) {
    Open<StandInAdvert>("UI/StandIn/StandInAdvert")->Set(rewarded, std::move(onClosed));
}

void StandInScreens::PlaceBanner(std::optional<BannerPosition> position) {
    // Without a position no banner is created; one that exists is only hidden below.
    if (position && !banner)
        banner = MakeOnTop("UI/StandIn/StandInBanner", BannerOrder);
    if (!banner)
        return;
    // Anchors and pivot share one point, so the banner sits against the edge: (0.5, 1) for the top
    // centre, (0.5, 0) for anything else.
    const Vec2 edge{0.5f, position == BannerPosition::TopCenter ? 1.0f : 0.0f};
    banner->SetAnchors({edge, edge});
    banner->SetPivot(edge);
    banner->SetActive(position.has_value());
}

void StandInScreens::ConfirmPurchase(const std::string& productId, const std::string& price, Callback<bool> onAnswer) {
    Open<StandInQuestion>("UI/StandIn/StandInStore")->Set(ProductName(productId), price, std::move(onAnswer));
}

void StandInScreens::ConfirmSignIn(const std::string& account, Callback<bool> onAnswer) {
    Open<StandInQuestion>("UI/StandIn/StandInSignIn")->Set(Tr("str_standin_account"), account, std::move(onAnswer));
}

void StandInScreens::AskForRating(Callback<int> onAnswer) {
    Open<StandInRating>("UI/StandIn/StandInRating")->Set(std::move(onAnswer));
}

bool StandInScreens::CloseTopmost() {
    std::erase(dialogs, Ref<StandInDialog>());
    if (dialogs.empty())
        return false;
    // The entry stays in the list; a later call drops it once the dialog has been destroyed.
    dialogs.back()->Hide();
    return true;
}
