// The steps that switch the bars, the floating panels and the locks.

#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/core/Utility.h"
#include "game/stage/screens/InGameFacilityAddUI.h"
#include "game/stage/screens/InGameFacilityUI.h"
#include "game/stage/screens/InGameProgress.h"
#include "game/stage/screens/InGameStoreMoneyRoot.h"
#include "game/stage/screens/InGameStoreMoneyStatic.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/tutorial/TutorialMap.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUDBottom.h"
#include "game/ui/hud/HudOutGameBottom.h"

namespace {

// Switches floating panels and bars, unlocks buttons and shows or hides the map's lock, one small
// step for each. The steps are actions that do their work in a single Act, steered by the fields
// they list for the template, and keep no state of their own between steps. Most go through
// Screens(); the two that unlock a button first look up its bar and do nothing if it is not found.
class TutorialEntityFloatingUI : public TutorialAction {
    void Act() override { Screens().SetFloatingUIActiveAll(On); }

    bool On = false;
    TEMPLATE_FIELDS(On)
};

// The panel is a template argument of SetFloatingUIActive and must be known at compile time, so
// the switch turns the value from the template into a type.
class TutorialEntityIndividualFloatingUI : public TutorialAction {
public:
    enum class FloatingUIType { ProgressUI, FacilityAdd, FacilityUI, StoreMoneyClaw, StoreMoney };
    // A new kind of panel has to be added here and to the switch in Act as well as to the enum.
    friend ENUM_NAMES(FloatingUIType, ProgressUI, FacilityAdd, FacilityUI, StoreMoneyClaw, StoreMoney)

private:
    void Act() override {
        switch (floatingUIType) {
        case FloatingUIType::ProgressUI: return Screens().SetFloatingUIActive<InGameProgress>(value);
        case FloatingUIType::FacilityAdd: return Screens().SetFloatingUIActive<InGameFacilityAddUI>(value);
        case FloatingUIType::FacilityUI: return Screens().SetFloatingUIActive<InGameFacilityUI>(value);
        // The names part ways here: StoreMoneyClaw switches InGameStoreMoneyStatic, and StoreMoney
        // switches InGameStoreMoneyRoot.
        case FloatingUIType::StoreMoneyClaw: return Screens().SetFloatingUIActive<InGameStoreMoneyStatic>(value);
        case FloatingUIType::StoreMoney: return Screens().SetFloatingUIActive<InGameStoreMoneyRoot>(value);
        }
    }

    FloatingUIType floatingUIType = FloatingUIType::ProgressUI;
    bool value = false;
    TEMPLATE_FIELDS(floatingUIType, value)
};

/// Slides a group of bars in or out.
class TutorialEntityHUDAniController : public TutorialAction {
    // Both fields are passed on as they are; which bars belong to a type is settled by
    // ScreenAction.
    void Act() override { Screens().ScreenAction(show, type); }

    bool show = false;
    Kestovan::UIBase::HUDType type = Kestovan::UIBase::HUDType::None;
    TEMPLATE_FIELDS(show, type)
};

/// Unlocks a button of the island's bottom bar.
class TutorialEntityUnLockBtn : public TutorialAction {
public:
    enum class UnLockType { Event };
    friend ENUM_NAMES(UnLockType, Event)

private:
    // UnLockType has a single value, so there is nothing to choose and type is not read. A second
    // value would need a branch here.
    void Act() override {
        if (const auto bar = Screens().GetUI<HudOutGameBottom>())
            bar->UnLockEventBtn();
    }

    UnLockType type = UnLockType::Event;
    TEMPLATE_FIELDS(type)
};

/// Unlocks a button of the stage's bottom bar.
class TutorialEntityBottonBtnUnLock : public TutorialAction {
public:
    enum class BottomBtnType { Inventory, Shop };
    friend ENUM_NAMES(BottomBtnType, Inventory, Shop)

private:
    void Act() override {
        // Whatever is not Inventory unlocks the shop, so a third value would need a test of its
        // own.
        if (const auto bar = Screens().GetUI<HUDBottom>())
            type == BottomBtnType::Inventory ? bar->UnlockInven() : bar->UnlockShop();
    }

    BottomBtnType type = BottomBtnType::Inventory;
    TEMPLATE_FIELDS(type)
};

/// Shows or hides a node of the map: by default its lock.
class TutorialEntityLockFree : public TutorialAction {
    void Act() override {
        // A node set in Lock wins. Otherwise the map is searched for among the parents, so a step
        // that leaves Lock empty must sit beneath a TutorialMap.
        Kestovan::Utility::SetActiveCheck(Lock ? Ref<Node>(Lock) : GetNode().GetComponentInParents<TutorialMap>()->Lock,
                                          on);
    }

    // True shows the node and false hides it, so with both defaults the step takes the map's lock
    // away.
    bool on = false;
    OptionalRef<Node> Lock;
    TEMPLATE_FIELDS(on, Lock)
};

REGISTER_COMPONENT(TutorialEntityFloatingUI)
REGISTER_COMPONENT(TutorialEntityIndividualFloatingUI)
REGISTER_COMPONENT(TutorialEntityHUDAniController)
REGISTER_COMPONENT(TutorialEntityUnLockBtn)
REGISTER_COMPONENT(TutorialEntityBottonBtnUnLock)
REGISTER_COMPONENT(TutorialEntityLockFree)

} // namespace
