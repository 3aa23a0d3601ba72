/*
 * Puts a manager's figure on a facility's seat and opens the choice of managers when the seat is
 * tapped. Init hands over the facility; SetManagerAni then clears the old figure, dresses the
 * stand from the manager's table row and loads the new figure. The load ends in a callback that
 * fills `inst` and `animation`, so both lag behind the stand's picture.
 */
#include "game/stage/facilities/InGameManager.h"

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/stage/facilities/InGameFacilityBase.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/ui/SpriteAnimation.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/userdata/records/FacilityData.h"

using Kestovan::Tables;

REGISTER_COMPONENT(InGameManager)

InGameManager::InGameManager() {
    BIND_FIELDS(srChararctorBtm, silhouette, charactorTrans, bestEffect, seatTap);
}

void InGameManager::OnCreate() {
    seatTap->OnCallback.Subscribe(this, [this](Vec2) { OnClickCallback(); });
}

void InGameManager::SetManagerAni(int managerIdx) {
    if (!facility)
        return;
    // The old figure goes before the new index is looked at, so an index without a table row also
    // leaves the seat without a figure.
    Assets::Release(std::exchange(inst, nullptr));
    // Ends the ownership of a load still under way, so its figure can't land on a seat that has
    // since changed.
    disposables.Renew();

    if (managerIdx == FacilityData::NoManager) {
        // A stand without a picture has never been used, and emptying it must not give it the
        // empty-place picture.
        if (!srChararctorBtm->sprite)
            return;
        animation = nullptr;
        srChararctorBtm->sprite = Config::GetDynamicImg("Dynamic_Bg_ManagerPlace_Empty");
        bestEffect->SetActive(false);
        return;
    }

    const auto manager = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(managerIdx);
    if (!manager || !Tables::GetTable<Kestovan::FacilityBasic>()->GetData(facility->FacilityIndex))
        return;
    srChararctorBtm->sprite = Config::GetManagerBottomImg(manager->manage_grade);
    bestEffect->SetActive(manager->facility_idx == facility->FacilityIndex);
    seatTap->SetActive(true);
    // A manager without a prefab still gets the stand and the effect, just no figure.
    if (manager->ingame_prefab_path.empty())
        return;
    Assets::Instantiate(manager->ingame_prefab_path, charactorTrans, disposables, [this](const Ref<Node>& figure) {
        inst = figure;
        animation = figure->GetComponent<SpriteAnimation>();
        if (animation)
            animation->ShowAni();
    });
}

void InGameManager::OnClickCallback() {
    PopupManagerSituate::Open(facility);
}
