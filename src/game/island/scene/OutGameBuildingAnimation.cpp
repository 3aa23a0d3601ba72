/*
 * Raises a monument after a short wait at a building site. StartAt places the site on the
 * monument's object, OnStart gives it the monument's picture, and coDestroy waits, has
 * InitMonument make the record, adds the comment and removes the site. Until InitMonument runs,
 * the monument stays listed in BuildableMonument. StartAt and OnStart need the monument's object
 * on the island, while InitMonument tests for the island first.
 */
#include "game/island/scene/OutGameBuildingAnimation.h"

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/SoundPlayer.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentAd.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/screens/ConversationPopups.h"
#include "game/tables/StageTables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(OutGameBuildingAnimation)

namespace {

constexpr float BuildSeconds = 1;

OutGameSystem& System() {
    return *GameRoot::Instance().OutGameSystem;
}

} // namespace

void OutGameBuildingAnimation::StartAt(int monumentIdx) {
    const Ref<OutGameMonument> monument = System().FindMonumentObject(monumentIdx);
    Assets::Instantiate<OutGameBuildingAnimation>("Outgame/Building", nullptr, monument,
                                                  [=](const Ref<OutGameBuildingAnimation>& site) {
                                                      site->SetPosition(monument->Position());
                                                      // OnStart and InitMonument look the monument up by
                                                      // this index, so it is set as soon as the site is
                                                      // created.
                                                      site->monumentIdx = monumentIdx;
                                                      System().CheckUpgrade();
                                                      monument->DestroyFloatingMonumentBuildable();
                                                  });
}

void OutGameBuildingAnimation::OnStart() {
    const Ref<OutGameMonument> monument = System().FindMonumentObject(monumentIdx);
    rend->sprite = Config::GetStageBgImg(monument->model->tbMonument->resource_img);
    rend->GetNode().SetScale(monument->GetImgHolder()->Scale());
    StartRoutine(coDestroy());
}

Routine OutGameBuildingAnimation::coDestroy() {
    co_await Wait::NextFrame();
    co_await Wait::Seconds(BuildSeconds);
    InitMonument();
    // A Lumpet slot that the new monument opens is told of first, and the comment waits for that message to close.
    co_await Wait::Until([] { return !Screens().IsUp<PopupMessage>(); });
    CommentOnMonument();
    PlaySound("effect_facility_appear_popup");
    // This comes last, because the steps above still read the component's fields.
    GetNode().Destroy();
}

void OutGameBuildingAnimation::InitMonument() const {
    const GameRoot& root = GameRoot::Instance();
    // Erasing doubles as the test: a second call finds nothing to erase, and so neither replaces
    // the record nor takes another card.
    if (MainData().BuildableMonument.erase(monumentIdx) == 0)
        return;

    const Ref<MonumentModel> model = Monuments().GetMonumentModel(monumentIdx);
    model->CreateData();
    // This must follow CreateData, whose Init works out the normal figures and would overwrite the
    // tutorial's.
    if (monumentIdx == MonumentModel::FirstMonumentID &&
        root.TutorialSystem->IsActive(TutorialSystem::Tutorial_OutGame_1))
        model->SetTutorial();
    if (System().island)
        System().island->MonumentOn(monumentIdx);
    Monuments().ReportLevelSum();

    if (model->monumentType != MonumentType::Basic) {
        auto& cards = UserData().EventMonumentCount;
        // Building uses up one card, so a count of 3 becomes 2.
        cards.Set(monumentIdx, cards.ValueOr(monumentIdx) - 1);
    } else if (MonumentAd& offer = System().monumentAd; Monuments().CountBuiltBasic() >= offer.limit) {
        // Reached once the built basic monuments number at least the offer's limit; the new one
        // already has its record by then.
        offer.InitQueue(false);
        offer.CheckNext();
    }
}

void OutGameBuildingAnimation::CommentOnMonument() const {
    const auto city = ProjectUtility::GetCityOfMonument(monumentIdx);
    const bool isBasic = Monuments().GetMonumentModel(monumentIdx)->monumentType == MonumentType::Basic;
    // The balloon is filled from the city's row, so a monument without a city gets none. The first
    // monument is left out even though it has a city.
    if (!isBasic || !city || monumentIdx == MonumentModel::FirstMonumentID)
        return;
    Screens().OpenUI<PopupOutGameSayBalloon>(System().island, [city](const Ref<PopupOutGameSayBalloon>& popup) {
        popup->Init(city->island, city->clear_reward_idx, {});
    });
}
