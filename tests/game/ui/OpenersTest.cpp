/*
 * Opens seven screens through the actions that bring them up in play, first on an event stage and
 * then on a main stage, and checks that each carries the number of the stage being played. A case
 * pairs the opening action with a lookup of the screen it must show. The event has to be set up
 * before the mode changes.
 */
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/managers/placement/AutomationPopups.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/shop/screens/PopupInsufficient.h"
#include "game/shop/screens/PopupVIP.h"
#include "game/skills/screens/PopupBoost.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/tables/Tables.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupOption.h"
#include "support/GameTest.h"

#include <functional>

using Kestovan::UIBase;

namespace {

using OpenersTest = GameTest;

// Returns the base type, so lookups for different screens fit the same std::function field.
template <class T>
Ref<UIBase> Opened() {
    return Screens().GetUI<T>();
}

// An event stage's screens may have templates of their own, so whatever opens one over a stage names that stage.
TEST_F(OpenersTest, AScreenOpenedOverAStageIsOpenedForTheStageBeingPlayed) {
    Play("stage 2");
    GameRoot& root = GameRoot::Instance();
    // A main stage's rows stand in for the event's.
    Kestovan::Tables::Instance()->set.Replace("EventDate", "idx,stage_idx\n7,3");
    // Both indices name row 7 of the table replaced above. The stage number 10003 is the one that
    // the event round expects on its screens.
    root.EventSystem->CurOpenedEventIdx.Set(7);
    root.EventSystem->CurStartedEventIdx.Set(7);
    root.EventSystem->CurOpendStage = 10003;

    // Wraps a script so that it runs when the case is opened, not when the table is built. The
    // inner lambda keeps only a string_view, so lines must outlive the case, as string literals
    // do.
    const auto play = [this](std::string_view lines) { return [this, lines] { Play(lines); }; };
    struct Case {
        std::string_view name;
        std::function<void()> open;
        std::function<Ref<UIBase>()> screen;
    };
    const Case cases[] = {
        {"options", play("tap HUD/MenuBtn"), Opened<PopupOption>},
        {"boost", play("tap HUDBottom/BoostBtn"), Opened<PopupBoost>},
        {"membership", play("tap HUDLeft/Vip_btn"), Opened<PopupVIP>},
        {"placement", play("tap panel1000/infoBtn"), Opened<PopupManagerSituate>},
        // The first work floor runs by itself from the start, which turns its button off.
        {"automation", [] { Find("panel1000")->GetComponentInParents<InGameFacilityUI>()->OnClickAuto(); },
         Opened<PopupManagerAutoAlarm>},
        {"shortage", [] { PopupInsufficient::Open(Config::CurrencyID::Cash); }, Opened<PopupInsufficient>},
        {"leaving", play("back"), Opened<PopupMessage>},
    };
    for (const auto& [type, stage] : {std::pair{GameType::Event, 10003}, std::pair{GameType::Main, 2}}) {
        root.InGameSystem->ChangeInGameMode(type);
        Play("until stage-playable\n wait 1");
        for (const Case& opener : cases) {
            SCOPED_TRACE(opener.name);
            opener.open();
            // The screen is looked up only after this wait, because a lookup made earlier could
            // miss one that is still opening.
            Play("wait 1");
            const Ref<UIBase> screen = opener.screen();
            ASSERT_TRUE(screen && screen->IsShown());
            EXPECT_EQ(screen->TargetEventStage, stage);
            // Closes the screen again, so the next opener starts from the bare stage. The last
            // case needs it too, as its message was itself opened by back.
            Play("back\n wait 1");
        }
    }
}

} // namespace
