/*
 * Plays a tutorial's steps as one routine. StartMap queues the steps, Run starts them one by one
 * and waits for each one's Complete flag, and End hands control back to TutorialSystem and
 * destroys the map. A skip takes the same way out: it completes the current step and empties the
 * queue, so that Run falls through to End.
 */
#include "game/tutorial/TutorialMap.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/island/IslandUtility.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/InGameTycoon.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/TowerData.h"

REGISTER_COMPONENT(TutorialMap)

namespace {

constexpr size_t TowerConditions = 3;

// Looks through every recorded clear, so one stage of any floor with all its conditions met is
// enough.
bool HasPerfectTowerClear() {
    return std::ranges::any_of(UserData().towerData->clearStage,
                               [](const auto& clear) { return clear.conditions.size() == TowerConditions; });
}

} // namespace

Ref<PanAndZoom> TutorialCamera() {
    const GameRoot& root = GameRoot::Instance();
    if (root.CurGameType() == GameType::OutGame)
        return Camera::Main() ? Camera::Main()->GetComponent<PanAndZoom>() : nullptr;
    // CurInGame may be empty outside the island too, so it is checked before its camera is asked
    // for.
    return root.InGameSystem->CurInGame ? root.InGameSystem->CurInGame->IngameCamera() : nullptr;
}

TutorialMap::TutorialMap() {
    BIND_FIELDS(skipBtn, tutoNum, Lock);
}

void TutorialMap::OnCreate() {
    for (const Ref<Button>& skip : skipBtn) {
        skip->OnClick.Subscribe(this, [this] { OnClickSkip(); });
        skip->SetActive(false);
    }
    for (const Ref<TutorialEntity>& step : GetNode().GetComponentsInChildren<TutorialEntity>())
        step->SetActive(false);
}

void TutorialMap::StartMap() {
    const auto steps = GetNode().GetComponentsInChildren<TutorialEntity>();
    scenario.assign(steps.begin(), steps.end());
    // scenarioSize stays as it is from here on, while scenarioCurSize drops by one for each
    // finished step; Progress is the difference.
    scenarioSize = scenarioCurSize = Count(scenario);
    StartRoutine(Run());
}

Routine TutorialMap::Run() {
    while (!scenario.empty()) {
        // A finished step is destroyed only when the next one begins, so the last one stays until
        // End destroys the whole map.
        if (curEntity)
            curEntity->GetNode().Destroy();
        curEntity = scenario.front();
        scenario.pop_front();
        curEntity->SetActive(true);
        // The routine must outlive a step that throws: the skip button relies on it.
        Log::Guarded("a tutorial's step", [this] { curEntity->StartEntity(); });
        // A TutorialAction has normally completed before this wait begins. A step that threw
        // before Done leaves the flag false, and then the skip button is the way on.
        co_await Wait::Until([this] { return curEntity->Complete; });
        // Lowered before tracking, so the step just finished counts: after the first of five steps
        // the sequence is 1. A skipped step counts as well, so a skip during the second reports 2.
        --scenarioCurSize;
        Track("m_tutorial", {{"num", tutoNum}, {"sequence", Progress()}});
    }
    End();
}

void TutorialMap::End() {
    TutorialSystem& tutorials = Tutorials();
    // Must come before the StartTutorial below, because EndTuto clears ActiveTutorialKey and would
    // wipe the key of the new tutorial.
    tutorials.EndTuto();
    const std::string key = std::to_string(tutoNum);
    // The last of the basics.
    if (key == TutorialSystem::Tutorial_ManagerUpgrade)
        Track("m_tutorial_finish");
    if (key == TutorialSystem::Tutorial_Tower_4 && tutorials.IsClearTuto(TutorialSystem::Tutorial_Tower_5) &&
        HasPerfectTowerClear())
        tutorials.StartTutorial(TutorialSystem::Tutorial_Tower_6);
    if (const Ref<PanAndZoom> camera = TutorialCamera())
        camera->FocusOut();
    GetNode().Destroy();
}

void TutorialMap::OnClickSkip() {
    skipAction();
    // Emptying the queue alone would leave Run waiting on the current step, and completing the
    // step alone would let the next one start, so both are needed.
    if (curEntity)
        curEntity->Complete = true;
    scenario.clear();
    if (const auto stage = InGameTycoon::Current())
        stage->CalculateGameSpeed();
    Screens().ScreenAction(true, Kestovan::UIBase::HUDType::All);
    Screens().SetFloatingUIActiveAll(true);
}

/// Makes a skip of the island's tutorial leave the island as its end does.
class TutorialSkipActionOutGame_1 : public Component {
    // OnClickSkip calls skipAction first, so Skip begins while the map is still listed as active.
    void OnCreate() override { map->skipAction = Skip; }
    static void Skip() { ProjectUtility::SkipIslandTutorial(); }

    Ref<TutorialMap> map;
    TEMPLATE_FIELDS(map)
    TEMPLATE_ACTION(Skip)
};
REGISTER_COMPONENT(TutorialSkipActionOutGame_1)
