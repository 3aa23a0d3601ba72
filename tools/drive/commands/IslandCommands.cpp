// The island: a player who has come some way, its monuments' figures, and the pieces that no tap reaches.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/TutorialPlayer.h"
#include "drive/commands/QuestCommands.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/TimeSystem.h"
#include "game/island/IslandUtility.h"
#include "game/island/MonumentManager.h"
#include "game/island/MonumentModel.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/scene/OutGameMonumentCollider.h"
#include "game/island/scene/OutGamePlayer.h"
#include "game/island/screens/ConversationPopups.h"
#include "game/island/screens/OutGameLumpetPower.h"
#include "game/island/screens/OutGameMonumentButton.h"
#include "game/island/screens/PopupCeoHouse.h"
#include "game/island/screens/PopupMonumentGet.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/StageValues.h"
#include "game/tables/StageTables.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/records/UserDataMode.h"

namespace Drive {

namespace {

using Kestovan::Tables;

// The longest wait for the island before GoToIsland gives up; a faster load ends the wait early.
constexpr double LoadSeconds = 20;
/// Long enough for the bars and the bubbles to come in.
constexpr double SettleSeconds = 1.2;

OutGameSystem& System() {
    return *GameRoot::Instance().OutGameSystem;
}

// Gives the model of a monument or stops the line, so the callers below can use the result without
// a null check.
Ref<MonumentModel> Monument(int id) {
    const auto model = Monuments().GetMonumentModel(id);
    if (!model)
        Fail("there is no monument {}", id);
    return model;
}

// All three must hold: the game type has changed, the island's scene object exists, and the
// loading screen is no longer active. The type alone changes before the scene is there to be used.
bool IsOnIsland() {
    const GameRoot& root = GameRoot::Instance();
    return root.CurGameType() == GameType::OutGame && System().island && !root.Loading->IsActive();
}

/// As of a player who has taken that many cities in their order, and has yet to choose the next.
void RecordClearedCities(int cities) {
    UserDataMain& records = MainData();
    // Rebuilt from nothing, so that running the line again with fewer cities leaves no later city
    // in the list.
    records.ClearCityIdx.Clear();
    for (int idx = 1; idx <= cities; ++idx) {
        const auto city = Tables::GetTable<Kestovan::CityList>()->GetData(idx);
        if (!city)
            Fail("there is no city {}", idx);
        // The last city is left out of this list and is marked through CityIdx and StageClearFlag
        // instead. For 3 cities the list holds 1 and 2, CityIdx is 3 and the flag is set: cleared,
        // with the next not chosen.
        if (idx < cities)
            records.ClearCityIdx.Add(idx);
        records.IslandOpenedSector.insert(city->sector);
        // A monument that is built can no longer be waiting to be built, so it leaves this set
        // before its record is made.
        records.BuildableMonument.erase(city->clear_reward_idx);
        // An existing record is kept, with whatever level it has.
        if (!records.MonumentDic.Contains(city->clear_reward_idx))
            Monument(city->clear_reward_idx)->CreateData();
    }
    // With 0 cities the player is still in city 1, and the flag below stays off because that city
    // is not cleared.
    records.CityIdx = std::max(cities, 1);
    records.StageClearFlag.Set(cities > 0);
    records.InGameLumpetDatas.clear();
    records.LastLoginTime = TimeSystem::GetCurTime();
}

// Works in two halves: it writes the progress into the records and saves them, then launches again
// and switches to the island. The order matters, as the second half starts from what the first has
// saved.
void GoToIsland(Session& session, std::optional<int> clearedCities) {
    const int cities = clearedCities.value_or(1);
    const GameRoot& root = GameRoot::Instance();
    // Start-up ends before its first scene has loaded.
    session.Wait(0.25);
    // The stage after the last cleared city, held to the highest one there is: 3 cities give stage
    // 4, or stage 3 if that is the last.
    root.InGameSystem->ResetToStage(std::min(cities + 1, ProjectUtility::MaxStageIdx()));
    RecordClearedCities(cities);
    SkipTutorials();
    // Tutorials are skipped for everyone, but the slot is granted only to a player who has cleared
    // a city.
    if (cities > 0)
        GrantTutorialSlot();
    UserData().TutoDataCheck();
    SeeAllStories();
    // As on the first launch of a day, the advert offer is worked out afresh.
    UserData().monumentAdResetTime = {};
    // Has to come after all the changes above and before the launch; a change made between the two
    // would not be in the save.
    UserData().Save(true);

    session.Launch();
    session.Wait(0.25);
    // The instance is asked for anew instead of using root, which was taken before the launch.
    GameRoot::Instance().ChangeGameType(GameType::OutGame);
    // Waits on the same condition that the on-island value reports, so a script that gets past
    // this line can rely on it.
    if (!session.WaitUntil(IsOnIsland, LoadSeconds))
        Fail("the island did not load");
    session.Wait(SettleSeconds);
}

// The id goes through Monument() first, so an unknown one fails before it gets into the set. Any
// word in the second place brings the popup, since only its presence is tested.
void AwardMonument(int id, const std::optional<std::string>& announce) {
    MainData().BuildableMonument.insert(Monument(id)->id);
    // The object in the scene is told to redraw itself, as the set was changed behind its back.
    System().FindMonumentObject(id)->Refresh(false);
    if (announce)
        Screens().OpenUI<PopupMonumentGet>(&System(), [id](const Ref<PopupMonumentGet>& popup) { popup->Init(id); });
}

void ShowPlaceholderHouse() {
    // The house's record is removed first, so that Init and Refresh below work from a house that
    // has none.
    MainData().MonumentDic.Remove(MonumentModel::ceoHouseID);
    Monument(MonumentModel::ceoHouseID)->Init(MonumentModel::ceoHouseID);
    System().FindMonumentObject(MonumentModel::ceoHouseID)->Refresh(false);

    const Ref<Node> tent = System().Island()->tutorialCeoHouse;
    tent->SetActive(true);
    // Replaces whatever the tent's collider did on a tap with opening the tutorial's popup.
    tent->GetComponent<OutGameMonumentCollider>()->action = [] {
        Screens().OpenUI<PopupCeoHouseTutorial>(&System(),
                                                [](const Ref<PopupCeoHouseTutorial>& popup) { popup->Init(); });
    };
}

void ShowSpareWidgets() {
    // Both widgets hang on the same node. The callbacks hold their own Ref to it, since this local
    // is gone once the function returns.
    const Ref<Node> figure = &System().Player()->GetNode();
    Screens().LoadFloatingUI<OutGameLumpetPower>(
        figure, [figure](const Ref<OutGameLumpetPower>& gauge) { gauge->Init(figure); });
    Screens().LoadFloatingUI<OutGameMonumentButton>(figure, [figure](const Ref<OutGameMonumentButton>& button) {
        button->Init(figure, nullptr, 3, 3, [] { System().Island()->CruiseTween(); });
    });
}

} // namespace

DRIVE_COMMAND(
    "island [CITIES]",
    "relaunches on the island, past every tutorial, with that many cities (1) cleared, their sectors open, their "
    "monuments built and the next city still to be chosen",
    GoToIsland);
DRIVE_COMMAND("award-monument MONUMENT [announce]", "makes it buildable, perhaps with its popup", AwardMonument);
// The model is raised whether or not the island is loaded; the scene object and the cruise text
// are brought up to date only when it is.
DRIVE_COMMAND("raise-monument MONUMENT LEVELS", "adds levels for free; 9999 is the CEO house", [](int id, int levels) {
    Monument(id)->UpgradeLevel(levels);
    if (const auto island = System().island) {
        island->MonumentOn(id);
        island->InitCruiseText();
    }
});
DRIVE_COMMAND("look-at-monument MONUMENT", "moves the island's camera there",
              [](int id) { System().Island()->camera->SetPosition(System().FindMonumentObject(id)->Position()); });
DRIVE_COMMAND("placeholder-house", "puts the tutorial's tent back in place of the house", ShowPlaceholderHouse);
DRIVE_COMMAND("island-widgets", "hangs the power gauge on the player's figure, and a button that calls the first ship",
              ShowSpareWidgets);
DRIVE_COMMAND("player-says CONVERSATION", "has the player's figure say it in a balloon", [](int conversation) {
    // The balloon is removed by the callback handed over here, through the island system.
    System().Player()->ShowSayBalloon(conversation, 0, [] { System().DestroySayBalloon(); });
});
DRIVE_COMMAND("single-dialog CONVERSATION", "shows it in the plain dialog", [](int conversation) {
    Screens().OpenUI<PopupSingleDialog>(
        &System(), [conversation](const Ref<PopupSingleDialog>& popup) { popup->Init(conversation, {}); });
});

DRIVE_VALUE("on-island", "the island stands and the curtain is up", IsOnIsland);
// The values on monuments go through Monument(), so an unknown id fails instead of reading as
// level 0.
DRIVE_VALUE("monument-level MONUMENT", "0 until it is built", [](int id) { return Monument(id)->level.Get(); });
DRIVE_VALUE("monument-reward MONUMENT", "what has piled up", [](int id) { return Monument(id)->curRewardValue(); });
DRIVE_VALUE("monument-cap MONUMENT", "the most that piles up", [](int id) { return Monument(id)->calcRewardMaxValue; });
DRIVE_VALUE("monument-cost MONUMENT", "of its next level", [](int id) { return Monument(id)->calcCostValue; });
DRIVE_VALUE("advert-monument", "the monument whose turn it is in the advert offer",
            [] { return UserData().monumentAdTarget.Get(); });
DRIVE_VALUE("supply-rice", "what the supply ship brings", [] { return ProjectUtility::GetSupplyReward(); });
DRIVE_VALUE("sector-open SECTOR", "its clouds have gone",
            [](int sector) { return MainData().IslandOpenedSector.contains(sector); });

} // namespace Drive
