/*
 * Runs the island's rules during the whole game and moves the player from a stage to the island.
 * Init sets up monuments, advert and supply after a load; Update then drives production each frame
 * and slower checks about once a second. ChangeOutGame saves, drops the stage and loads the scene,
 * whose arrival calls SceneInit for the HUD and announcements. CheckUpgrade picks targetModel,
 * which Upgrade buys, and a change of coins makes it pick again.
 */
#include "game/island/OutGameSystem.h"

#include "engine/Engine.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/SceneSystem.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventReward.h"
#include "game/island/CeoHouseModel.h"
#include "game/island/IslandUtility.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/scene/OutGamePlayer.h"
#include "game/island/screens/OutGameMonumentReward.h"
#include "game/services/FlyADSystem.h"
#include "game/services/OneLinkData.h"
#include "game/services/screens/PopupOnelink.h"
#include "game/stage/InGameMode.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/screens/PageStageStartNew.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/SharedTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/ui/hud/HUDBottom.h"
#include "game/ui/hud/HudOutGameBottom.h"
#include "game/ui/hud/HudOutGameTop.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>

namespace {

/// The feature's row, once the player has reached its stage.
Maybe<const Kestovan::ContentsOpenData> ReachedFeature(Config::ContentsOpenType feature) {
    // The enumerator's name is the table key, so renaming one changes which row is found. A
    // feature with condition_stage 5 is withheld at stage 4 and open from stage 5.
    const auto row = Kestovan::Tables::GetTable<Kestovan::ContentsOpen>()->GetData(NameOf(feature));
    return row && CurMode().StageData->StageIdx >= row->condition_stage ? row : nullptr;
}

// Stores what it finds in the caller's field, so a later call need not search again. The result is
// still null when the tree holds no such component.
template <class T>
Ref<T> RegisteredOrFound(Ref<T>& registered, std::string_view warning) {
    if (!registered) {
        Log::Warning("{}", warning);
        registered = Engine::Current().Root().GetComponentInChildren<T>();
    }
    return registered;
}

} // namespace

void OutGameSystem::Init() {
    // Init runs again after a load, and without a new lifetime the coin subscriptions would add
    // up.
    disposables.Renew();
    monumentManager.Init();
    monumentAd.Init();
    MainData().KorvatCoin.Subscribe(disposables, [this](const BigInt&) { CheckUpgrade(); });
    OpenPrologueOnFirstLaunch();

    Badges().UpdateNotification(NotificationCategory::LumpetInventoryOpenable);
    Badges().UpdateNotification(NotificationCategory::LumpetUpgradable);

    // Read before IsSupplyDue uses it, as an interval of 0 would make the supply due at its stored
    // time.
    supplyInterval = DefineValue("island_supply_time");
    supplyOn.Set(IsSupplyDue());
    CheckOneLinkReward();
}

void OutGameSystem::OpenPrologueOnFirstLaunch() {
    IUserDataMode& records = CurMode();
    if (records.StageData->StageIdx != 1 || records.LastLoginTime.IsSet())
        return;
    // Setting the time is what keeps the prologue from opening a second time.
    records.LastLoginTime = TimeSystem::GetCurTime();
    Screens().OpenUI<PageStageStartNew>();
}

void OutGameSystem::CheckOneLinkReward() {
    _OneLinkData = OneLinkData::Read();
    if (!ReachedFeature(Config::ContentsOpenType::Inhouse_banner))
        return;
    UserData().OneLinkcount = Count(_OneLinkData);
    UserData().Save(false);
    // An empty list would be an empty popup.
    if (!_OneLinkData.empty() && !OneLinkData::AllRewarded(_OneLinkData))
        Screens().OpenUI<PopupOnelink>();
}

void OutGameSystem::ChangeOutGame(const Callback<>& callback) {
    GameRoot& root = GameRoot::Instance();
    if (root.Loading)
        root.Loading->Show(true);
    root.FlyADSystem->CloseFlyAds();

    // The stage's walkers are saved with it, so this comes before they go.
    UserData().Save(true);
    if (const Ref<InGameMode> stage = root.InGameSystem->CurInGame)
        stage->UnLoad();
    // Switched before the scene arrives, because SceneInit leads to ReachedFeature, which reads
    // the current record set.
    UserData().ChangeDataMode(DataState::Main);

    // The callback is captured by copy, since the parameter is a reference that may be gone once
    // the scene has loaded.
    root.SceneSystem->ChangeScene(GameType::OutGame, {this, [this, callback] {
                                                          GameRoot::Instance().Loading->Hide(true);
                                                          SceneInit();
                                                          callback();
                                                      }});
}

void OutGameSystem::SceneInit() {
    Island()->Init();
    lumpetInventoryManager.InitWithBonus();

    // CheckUpgrade fills the bar only if it is there, so the offer is worked out again once it has
    // opened.
    Screens().OpenUI<HudOutGameBottom>(this, [this](const Ref<HudOutGameBottom>&) { CheckUpgrade(); });
    Screens().OpenUI<HudOutGameTop>();

    if (!GameRoot::Instance().TutorialSystem->IsActive())
        AnnounceEvents();
    // The flag is cleared as it is read, so one day change gives one toast.
    if (std::exchange(monumentAd.showDayChangeToast, false))
        PopupToastmessage::Tell(Tr("str_toast_popup_island_renewal"));
}

void OutGameSystem::AnnounceEvents() {
    const GameRoot& root = GameRoot::Instance();
    if (!root.EventSystem->RewardDatas.empty())
        Screens().OpenUI<PopupEventReward>();

    if (const auto feature = ReachedFeature(Config::ContentsOpenType::event_open);
        feature && !root.EventSystem->IsWaitEvent()) {
        root.TutorialSystem->StartTutorial(std::to_string(feature->tuto_number));
    }
    root.EventSystem->CheckEndEvent();
}

void OutGameSystem::Unload() {
    Screens().UnLoadUIAll();
    if (island)
        island->Clear();
}

void OutGameSystem::Update() {
    monumentManager.Update();
    if (deltaTime < 1.0f) {
        deltaTime += Time::Delta();
        return;
    }
    // The surplus is dropped: at 0.4 seconds a frame the count goes 0.4, 0.8, 1.2, and the fourth
    // call runs the checks and starts from 0. The supply check does not drift with it, as it
    // compares clock times.
    deltaTime = 0;
    UpdateOneSecond();
}

void OutGameSystem::UpdateOneSecond() {
    monumentAd.Update();
    if (GameRoot::Instance().CurGameType() != GameType::OutGame && CheckMonumentRewardValueMax()) {
        if (const auto bar = Screens().GetUI<HUDBottom>())
            bar->OnOutgameReddot();
    }
    if (!supplyOn.Get())
        supplyOn.Set(IsSupplyDue());
}

bool OutGameSystem::IsSupplyDue() const {
    // With a stored time of 10:00:00 and an interval of 600, the supply is due from 10:10:00, that
    // second included.
    return UserData().islandSupplyTime.AddSeconds(supplyInterval) <= TimeSystem::GetCurTime();
}

bool OutGameSystem::CheckMonumentRewardValueMax() const {
    // isRewardMax is false without a record, so unbuilt monuments do not count.
    return std::ranges::any_of(monumentManager.monumentModelList, &MonumentModel::isRewardMax);
}

bool OutGameSystem::CheckCeoHouseUpgrade() const {
    const auto house = monumentManager.GetCeoHouseModel();
    return house && house->IsUpgradable();
}

void OutGameSystem::CheckUpgrade() {
    Ref<MonumentModel> newest;
    // Newest means the highest id: out of 2, 5 and 3, monument 5 is chosen. One without a higher
    // band in tbUpgrade is passed over.
    for (const auto& model : monumentManager.monumentModelList)
        if (model->IsBuiltBasic() && model->tbUpgrade && model->CheckUpgrade() && (!newest || model->id > newest->id))
            newest = model.get();
    // With nothing to offer, the bar is given null but the last target stays, which is why Upgrade
    // checks it again.
    if (newest)
        targetModel = newest;

    if (const auto bar = Screens().GetUI<HudOutGameBottom>())
        bar->InitUpgradeInfo(newest.Get());
}

void OutGameSystem::Upgrade() {
    // Paying chooses the next target.
    const Ref<MonumentModel> upgraded = targetModel;
    if (!upgraded || !upgraded->CheckUpgrade())
        return;
    // Copied first, because UpgradeLevel replaces calcCostValue with the following level's cost:
    // if this level costs 100 and the next 120, 100 is charged. Payment follows the level, so the
    // check that a coin change sets off sees the new cost.
    const BigInt cost = upgraded->calcCostValue;
    upgraded->UpgradeLevel();
    UserData().SetReward(upgraded->tbMonument->cost_type, upgraded->tbMonument->cost_id, -cost);
    ProjectUtility::CheckMonumentHistory(upgraded->id, upgraded->level.Get());
}

void OutGameSystem::GetAllMonumentReward() {
    for (const auto& model : monumentManager.monumentModelList)
        if (const auto object = FindMonumentObject(model->id);
            model->IsBuiltBasic() && object && object->monumentReward)
            object->monumentReward->OnClickBtn();
}

void OutGameSystem::DestroySayBalloon() {
    Player()->DestroySayBalloon();
}

Ref<OutGameIsland> OutGameSystem::Island() {
    return RegisteredOrFound(island, "island is null... Find Island");
}

Ref<OutGamePlayer> OutGameSystem::Player() {
    return RegisteredOrFound(player, "player is null... Find player");
}

Ref<OutGameMonument> OutGameSystem::FindMonumentObject(int id) const {
    // Reads the field directly, since a missing island is normal here and calls for no warning.
    return island ? island->GetMonument(id) : nullptr;
}
