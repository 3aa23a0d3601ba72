/*
 * Keeps the advert button in step with the player's data. Subscriptions made on creation switch
 * its look and its pictures, while Update rewrites the countdown; a press opens the popup if the
 * offer is on.
 */
#include "game/island/screens/MonumentAdBtn.h"

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/island/OutGameSystem.h"
#include "game/island/screens/PopupMonumentAd.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/MonumentData.h"

REGISTER_COMPONENT(MonumentAdBtn)

void MonumentAdBtn::OnCreate() {
    const UserDataSystem& player = UserData();
    btn->OnClick.Subscribe(this, [this] { OnClick(); });
    player.MonumentAdState.Subscribe(this, [this](MonumentAdState state) { ShowState(state); });
    player.monumentAdTarget.Subscribe(this, [this](int idx) { ShowTarget(idx); });
}

void MonumentAdBtn::Update() {
    // The countdown needs no work while ShowState has the button hidden.
    if (!btn->IsActive())
        return;
    const DateTime end = GameRoot::Instance().OutGameSystem->monumentAd.GetNextTime();
    // Held at zero, so that an end time already past gives no negative figures.
    const TimeSpan left = std::max(end - TimeSystem::GetCurTime(), TimeSpan());
    timeText->SetText(Tr("str_outgame_min", left.Minutes()) + Tr("str_outgame_sec", left.Seconds()));
}

void MonumentAdBtn::ShowState(MonumentAdState state) const {
    // Visible in two states but lit in one: AdWait keeps the button up with its disabled look.
    btn->SetActive(state == MonumentAdState::AdOn || state == MonumentAdState::AdWait);
    Toggle(state == MonumentAdState::AdOn);
}

void MonumentAdBtn::Toggle(bool on) const {
    enableObj->SetActive(on);
    disableObj->SetActive(!on);
}

void MonumentAdBtn::ShowTarget(int idx) const {
    // An index without a row leaves the pictures as they were.
    if (const auto row = Kestovan::Tables::GetTable<Kestovan::MonumentList>()->GetData(idx))
        for (const Ref<Image>& image : monumentImg)
            image->SetSprite(Config::GetStageRewardImg(row->resource_icon));
}

void MonumentAdBtn::OnClick() const {
    // In AdWait the button can still be seen, but a press does nothing.
    if (UserData().MonumentAdState.Get() == MonumentAdState::AdOn)
        Screens().OpenUI<PopupMonumentAd>(this, [](const Ref<PopupMonumentAd>& popup) { popup->Init(); });
}
