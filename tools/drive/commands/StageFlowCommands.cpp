// Getting into a stage, and where the player is on the road between stages.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/TutorialPlayer.h"
#include "drive/commands/QuestCommands.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/skills/BoostSystem.h"
#include "game/skills/BuffSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/stage/StageValues.h"
#include "game/stage/screens/PageStageStart.h"
#include "game/stage/screens/PopupIntroEnd.h"
#include "game/stage/screens/PopupStageClear.h"
#include "game/stage/screens/PopupStageClearReward.h"
#include "game/stage/screens/PopupStageSelect.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/InGameLumpetData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"

namespace Drive {

namespace {

// The longest that `stage` waits for the stage to become playable before it fails.
constexpr double LoadSeconds = 20;

// Polled while a stage loads, so it must answer false and not fail when there is no tycoon game
// yet. Both the tycoon being ready and the loading screen being gone are needed: a stage still
// behind its curtain is not playable.
bool IsStagePlayable() {
    const GameRoot& root = GameRoot::Instance();
    const auto tycoon = root.InGameSystem->GetInGame<InGameTycoon>();
    return tycoon && tycoon->IsReady() && !root.Loading->IsActive();
}

/// Fresh records, as of a player who has taken the cities in their order.
void SkipToStage(int stage) {
    UserDataMain& records = MainData();
    records.CityIdx = stage;
    // The old list is emptied first, so a jump backwards leaves no later city marked as cleared:
    // going to stage 4 leaves 1, 2 and 3, and going to stage 1 leaves none.
    records.ClearCityIdx.Clear();
    for (int city = 1; city < stage; ++city)
        records.ClearCityIdx.Add(city);

    const GameRoot& root = GameRoot::Instance();
    // A main stage that is already running is changed through the game's own jump; from any other
    // game type the stage is reset instead.
    if (root.CurGameType() == GameType::Main)
        root.InGameSystem->CheatGoToGameStage(stage);
    else
        root.InGameSystem->ResetToStage(stage);
    records.InGameLumpetDatas.clear();
    // The offers of all the stages jumped over would pop up in the way of the script.
    root.InGameSystem->isPackageShowed = true;
}

void EnterStage(Session& session, int stage, const std::optional<std::string>& keptTutorial) {
    // Tested before anything is changed, so a wrong number leaves the tutorials and records as
    // they were.
    if (!Kestovan::Tables::GetTable<Kestovan::StageSet>()->GetData(stage))
        Fail("there is no stage {}", stage);

    const GameRoot& root = GameRoot::Instance();
    SkipTutorials(keptTutorial);
    if (stage > 1)
        GrantTutorialSlot();
    SeeAllStories();
    // Start-up ends before its first scene has loaded.
    session.Wait(0.25);

    // Cleared even when the stage is the current one, so that it is not entered as cleared
    // already. It must come after SeeAllStories, which reads this flag to tell whether the current
    // city's farewell may be marked as seen.
    MainData().StageClearFlag.Set(false);
    // The current stage is not reset, which keeps its progress. Only a different number replaces
    // the records.
    if (MainData().StageData->StageIdx != stage)
        SkipToStage(stage);
    // Needed on both paths, as the player may be in another game mode even though the main stage's
    // number is the right one.
    root.InGameSystem->ChangeInGameMode(GameType::Main);
    if (!session.WaitUntil(IsStagePlayable, LoadSeconds))
        Fail("stage {} did not load", stage);
}

} // namespace

DRIVE_COMMAND("stage STAGE [TUTORIAL]",
              "enters that main stage, as it was left if it is the current one; skips the prologue, the stories and "
              "every tutorial "
              "but that one",
              EnterStage);

DRIVE_COMMAND("clear-popup [PREVIEW]", "offers to clear the stage, whatever its quests; 1 only previews the gift",
              [](std::optional<int> preview) {
                  // Only the value 1 asks for the preview. An absent argument compares as unequal,
                  // so it gives the real offer, as 0 does.
                  Screens().OpenUI<PopupStageClear>(&Screens(), [=](const auto& popup) { popup->Init(preview == 1); });
              });
DRIVE_COMMAND("clear-figures", "opens the running stage's figures",
              [] { Screens().OpenUI<PopupStageClearReward>(&Screens(), [](const auto& popup) { popup->SetData(); }); });
DRIVE_COMMAND("city-list", "opens the choice of the next city",
              [] { Screens().OpenUI<PopupStageSelect>(&Screens(), [](const auto& popup) { popup->Init(); }); });
DRIVE_COMMAND("city-talk CONVERSATION", "plays it as a city's greeting", [](int conversation) {
    Screens().OpenUI<PopupIntroEnd>(&Screens(), [=](const auto& popup) {
        // Only the conversation varies; the other arguments are fixed. The callback holds its own
        // copy of the popup's handle, since the reference it comes from ends with the setup, and
        // hides the popup when called.
        popup->Init(conversation, "Flag01", "Captain", true, [popup] { popup->Hide(); });
    });
});
DRIVE_COMMAND("stage-toy", "unwraps the stage's doll", [] { Screens().OpenUI<PageStageStart>(); });

DRIVE_VALUE("stage-idx", "the main stage", [] { return MainData().StageData->StageIdx; });
DRIVE_VALUE("stage-playable", "a stage stands and its curtain is up", IsStagePlayable);
DRIVE_VALUE("city", "the current city", [] { return MainData().CityIdx; });
DRIVE_VALUE("offline-value SECONDS", "what the stage earns in that time away",
            [](int seconds) { return ProjectUtility::GetOfflineValue(seconds); });
DRIVE_VALUE("boost-seconds", "what is left of the boost; negative without one",
            [] { return GameRoot::Instance().BoostSystem->RemainBoostTime.Get(); });
// The cast drops the fraction, so a factor of 2.9 reads as 2. Scripts should compare it with whole
// numbers.
DRIVE_VALUE("value-factor FACILITY", "the whole factor that buffs put on its value", [](int facility) {
    return static_cast<int>(GameRoot::Instance().BuffSystem->GetValueByFacilityIdx(facility));
});

} // namespace Drive
