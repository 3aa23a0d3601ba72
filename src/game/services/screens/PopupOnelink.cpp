/*
 * Builds a list of banners from the remote configuration and pays gems for the first tap on each.
 * PopupOnelink makes one ItemOnelink per row when it is created. A tap runs CheckGetReward, which
 * records and pays a banner not yet rewarded, and then opens the row's link.
 */
#include "game/services/screens/PopupOnelink.h"

#include "engine/Engine.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/machine/Device.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/ProjectUtility.h"
#include "game/services/OneLinkData.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(ItemOnelink)
REGISTER_COMPONENT(PopupOnelink)

void ItemOnelink::Set(const OneLinkData& row, const Callback<>& onClick) {
    // A missing picture leaves both buttons without a handler, so that banner can neither pay nor
    // open anything.
    const Sprite picture = Config::GetOneLinkImg(row.banner_resource);
    icon->SetSprite(picture);
    // Nobody is sent to a game that cannot even be shown.
    if (picture) {
        button->OnClick.Subscribe(this, onClick);
        imageButton->OnClick.Subscribe(this, onClick);
    }
    text->SetText(std::to_string(row.reward_gem_count));
    if (row.IsRewarded())
        ShowRewarded();
}

void ItemOnelink::ShowRewarded() const {
    text->SetText(Tr("str_inhouse_play"));
    goods->SetActive(false);
}

void PopupOnelink::OnCreate() {
    UIBase::OnCreate();
    InitSetting();
}

void PopupOnelink::InitSetting() {
    std::vector<OneLinkData> rows = OneLinkData::Read();
    // False sorts before true, so unpaid banners come first. The stable sort keeps the configured
    // order within each group.
    std::ranges::stable_sort(rows, {}, &OneLinkData::IsRewarded);

    UserDataSystem& user = UserData();
    user.OneLinkcount = Count(rows);
    user.Save(false);

    emptyNote->SetActive(rows.empty());
    for (const OneLinkData& row : rows) {
        const Ref<ItemOnelink> item = oneLinkIcon.Make(parent);
        // The row is captured by value because the vector ends with this method, while taps come
        // later.
        item->Set(row, [item, row] { OnClickButton(*item, row); });
    }
}

void PopupOnelink::OnClickButton(const ItemOnelink& item, const OneLinkData& row) {
    CheckGetReward(item, row);
    if (row.HasWebLink())
        Engine::Current().GetDevice().OpenLink(row.onelink_url);
    else
        Log::Warning("banner {} has no web link", row.order);
}

void PopupOnelink::CheckGetReward(const ItemOnelink& item, const OneLinkData& row) {
    item.ShowRewarded();
    // Asked again at every tap, so a banner paid since the list was built is not paid twice.
    if (row.IsRewarded())
        return;
    UserDataSystem& user = UserData();
    // The record is the banner's order as text, such as "3" for order 3. It is saved before the
    // gems are given.
    user.OneLink.push_back(std::to_string(row.order));
    user.Save(false);
    ProjectUtility::PlayGoodsEffect(Config::RewardType::Currency, Config::CurrencyID::Cash, row.reward_gem_count);
    // Moves the paid banner to the end, in keeping with the order of the sorted list.
    item.GetNode().SetAsLastSibling();
}
