// The steps of a first visit to the island: its buildings, and the first hire.

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/core/GameRoot.h"
#include "game/island/MonumentManager.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameIsland.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/scene/OutGameMonumentCollider.h"
#include "game/island/screens/OutGameMonumentReward.h"
#include "game/island/screens/PopupCeoHouse.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/lumpets/screens/PopupLumpetShopSuccess.h"
#include "game/quests/screens/PopupLumpetTalk.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"

namespace {

// Leads the player through the first buildings and the first hire on the island. The tent is
// prepared in two steps that share its collider: one shows it blocked and stores what a tap will
// do, a later one lifts the block. Others press a building's reward bubble, set a monument's
// tutorial work going or reset it, and refresh the shop. Only the wait for the hire lasts over
// several frames, in a routine. Steps that go through Island() need the island's scene to be up.
Ref<OutGameIsland> Island() {
    return GameRoot::Instance().OutGameSystem->Island();
}

/// Pitches the tent that stands in for the house.
Ref<OutGameMonumentCollider> ShowTent() {
    // Both tent steps come through here, so the tent is also switched on by the one that only
    // unblocks it.
    const Ref<Node> tent = Island()->tutorialCeoHouse;
    tent->SetActive(true);
    return tent->GetComponent<OutGameMonumentCollider>();
}

// Calls the reward's own click handler, so collecting runs as it does for a click. A building that
// is missing or has no reward is passed over.
void PressBubble(int monumentIdx) {
    if (const auto monument = Island()->GetMonument(monumentIdx); monument && monument->monumentReward)
        monument->monumentReward->OnClickBtn();
}

/// Shows the tent, whose first tap will offer to build the house. It takes none yet.
class TutorialEntityInitCeoHouse : public TutorialAction {
    void Act() override {
        const auto col = ShowTent();
        // Stays set until TutorialEntityLockFreeTutoCeoHouse clears it, so the lesson decides when
        // the tap stored below can happen.
        col->block = true;
        col->action = [col] {
            Screens().OpenUI<PopupCeoHouseTutorial>(col, [](const auto& popup) { popup->Init(); });
            // Clearing the action makes this a single offer and lets go of the collider the lambda
            // holds. Keep it last, because the captured col may be gone afterwards.
            col->action = nullptr;
        };
    }
};

// Belongs after TutorialEntityInitCeoHouse: it lifts the block but stores no action for the tap.
class TutorialEntityLockFreeTutoCeoHouse : public TutorialAction {
    void Act() override { ShowTent()->block = false; }
};

class TutorialEntityIslandCruise : public TutorialAction {
    void Act() override { Island()->CruiseTween(); }
};

// Holds the index that picks the building, for the three steps below.
class MonumentStep : public TutorialAction {
protected:
    int idx = 0;
    TEMPLATE_FIELDS(idx)
};

class TutorialEntityMonumentRewardForceGet : public MonumentStep {
    void Act() override { PressBubble(idx); }
};

// Works on the monument's model and not on its building in the scene, so unlike the bubble it does
// not need the island. TutorialEntityMonumentRewardReset takes the same way.
class TutorialEntityMonumentRewardStart : public MonumentStep {
    void Act() override {
        if (const auto monument = Monuments().GetMonumentModel(idx))
            monument->SetTutorialWorkStart();
    }
};

class TutorialEntityMonumentRewardReset : public MonumentStep {
    void Act() override {
        if (const auto monument = Monuments().GetMonumentModel(idx))
            monument->ResetTutorial();
    }
};

/// Collects the house's rice for a player who cannot pay for the first hire yet.
class TutorialEntityRiceCheck : public TutorialAction {
    void Act() override {
        const auto offer =
            Kestovan::Tables::GetTable<Kestovan::ShopLumpet>()->GetData(DefineValue("tutorial_lumpet_idx"));
        // The comparison is strict: at a cost of 100, a player with 99 rice gets the house's
        // bubble pressed and one with exactly 100 does not. Without a shop row for the tutorial's
        // Lumpet nothing is collected.
        if (offer && MainData().Rice.Get() < offer->cost_value)
            PressBubble(MonumentModel::ceoHouseID);
    }
};

/// Puts the tutorial's Lumpet first in the shop.
class TutorialEntityLumpetInventoryGachaRefresh : public TutorialAction {
    void Act() override {
        // Does nothing unless the popup is found, so the step has to come after the inventory has
        // been opened.
        if (const auto popup = Screens().GetUI<PopupLumpetInventory>())
            popup->GetShopComponent()->TutorialRefresh();
    }
};

/// Waits until the new Lumpet has been welcomed, and closes what is left open.
class TutorialEntityLumpetHireWait : public TutorialEntity {
    void StartEntity() override {
        TutorialEntity::StartEntity();
        StartRoutine(AwaitWelcome());
    }

    Routine AwaitWelcome() {
        // A popup that is not found counts as not shown yet, so the wait cannot end before the
        // welcome has appeared. It ends once the popup exists and is no longer active.
        co_await Wait::Until([] {
            const auto ui = Screens().GetUI<PopupLumpetShopSuccess>();
            return ui && !ui->IsActive();
        });
        // Both are closed before Done, so the next step does not start beneath them.
        Screens().CloseUI<PopupLumpetInventory>();
        Screens().CloseUI<PopupLumpetTalk>();
        Done();
    }
};

REGISTER_COMPONENT(TutorialEntityInitCeoHouse)
REGISTER_COMPONENT(TutorialEntityLockFreeTutoCeoHouse)
REGISTER_COMPONENT(TutorialEntityIslandCruise)
REGISTER_COMPONENT(TutorialEntityMonumentRewardForceGet)
REGISTER_COMPONENT(TutorialEntityMonumentRewardStart)
REGISTER_COMPONENT(TutorialEntityMonumentRewardReset)
REGISTER_COMPONENT(TutorialEntityRiceCheck)
REGISTER_COMPONENT(TutorialEntityLumpetInventoryGachaRefresh)
REGISTER_COMPONENT(TutorialEntityLumpetHireWait)

} // namespace
