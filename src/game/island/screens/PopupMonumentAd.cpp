/*
 * Shows a monument's picture, flag and possible level gain, and adds the levels once an advert has
 * been watched. `OnCreate` ties the button and the user's `monumentAdTarget` to the popup;
 * `Refresh` copies that target into `idx` and draws from its model. A tap works from `idx`, checks
 * that the gain is allowed, and carries the model through the advert's callback.
 */
#include "game/island/screens/PopupMonumentAd.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/ui/UIBase.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupMonumentAd)

void PopupMonumentAd::OnCreate() {
    UIBase::OnCreate();
    upgradeBtn->OnClick.Subscribe(this, [this] { OnClickUpgrade(); });
    UserData().monumentAdTarget.Subscribe(this, [this](int) {
        // The offer moves on as the popup closes; it should not be seen to.
        if (!IsHiding())
            Refresh();
    });
}

void PopupMonumentAd::Refresh() {
    idx = UserData().monumentAdTarget.Get();
    const Ref<MonumentModel> model = Monuments().GetMonumentModel(idx);
    if (!model)
        return;

    const Kestovan::MonumentListData& row = *model->tbMonument;
    monumentImg->SetSprite(Config::GetStageBgImg(row.resource_img));
    if (const auto city = ProjectUtility::GetCityOfMonument(idx))
        flagImg->SetSprite(Config::GetHistoryImg(city->flat_flag_icon));
    descText->SetText(Tr("str_island_landmark_ads_popup_desc1", Tr(row.name), row.ads_levelup));

    // This is a preview, before any level is added: at level 7 with `ads_levelup` 3 the texts read
    // 7 and 10. From `max_level` upwards the second one gives the word for the maximum instead, so
    // with a cap of 10 that same gain already reads as the maximum.
    const int after = model->level.Get() + row.ads_levelup;
    beforeText->SetText(Tr("str_lumpet_skill_level", model->level.Get()));
    afterText->SetText(
        Tr("str_lumpet_skill_level", after < row.max_level ? std::to_string(after) : Tr("str_upgrade_max")));
}

void PopupMonumentAd::OnClickUpgrade() {
    // The offer may move on while the advert plays: the levels go to the monument that was tapped.
    const Ref<MonumentModel> tapped = Monuments().GetMonumentModel(idx);
    if (!tapped || !GameRoot::Instance().OutGameSystem->monumentAd.CanGainFromAdvert(*tapped))
        return;

    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::MonumentAdUpgrade, tapped,
                           [tapped, popup = Ref(this)](bool wasWatched) {
                               if (!wasWatched)
                                   return;
                               // The popup may be gone by the time the advert ends. Hiding comes
                               // before the level-up, so that an offer changing after this point
                               // finds the popup on its way out and does not redraw it.
                               if (popup && popup->IsShown())
                                   popup->Hide();
                               tapped->UpgradeAdLevel();
                               ProjectUtility::CheckMonumentHistory(tapped->id, tapped->level.Get());
                           });
}
