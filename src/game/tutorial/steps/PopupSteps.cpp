// The steps that open, prepare, close and wait for popups.

#include "engine/base/Callback.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/ScrollView.h"
#include "game/events/popups/PopupEventEnter.h"
#include "game/events/popups/PopupEventProgress.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/island/MonumentModel.h"
#include "game/island/screens/PopupCeoHouse.h"
#include "game/island/screens/PopupMonument.h"
#include "game/lumpets/screens/PopupLumpetInventory.h"
#include "game/lumpets/screens/PopupLumpetShopInfo.h"
#include "game/managers/exchange/ExchangeScreen.h"
#include "game/managers/exchange/PopupManagerExchange.h"
#include "game/managers/exchange/PopupManagerExchangeSelect.h"
#include "game/managers/hire/PopupReviseHire.h"
#include "game/managers/hire/seats/PopupHire.h"
#include "game/managers/hire/seats/PopupHireinventory.h"
#include "game/managers/placement/PopupManagerSituate.h"
#include "game/managers/placement/PopupProduction.h"
#include "game/managers/screens/PopupManagerLevelUp.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/quests/screens/PopupConversation.h"
#include "game/quests/screens/PopupLumpetTalk.h"
#include "game/quests/screens/PopupquestDetail.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/shop/screens/PopupShop.h"
#include "game/skills/screens/PopupBoost.h"
#include "game/skills/screens/PopupFever.h"
#include "game/stage/screens/PopupBottomFacility.h"
#include "game/tower/battle/PopupTowerHelpRps.h"
#include "game/tower/economy/PopupTowerShop.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/tower/lobby/PopupTowerMain.h"
#include "game/tower/lobby/PopupTowerReward.h"
#include "game/tower/lobby/PopupTowerStageSelect.h"
#include "game/tutorial/TutorialEntity.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupReward.h"

namespace {

using Kestovan::UIBase;

/// Waits for a popup to finish showing or, without `showWait`, for its next hide.
class TutorialEntityWaitUIBase : public TutorialEntity {
public:
    // Some names differ from the class they lead to: PopupQuest waits for PopupquestDetail,
    // PopupCeoHouse for PopupCeoHouseTutorial, PopupTowerStage for PopupTowerStageSelect and
    // PopupTowerInstantClear for PopupTowerReward. A new popup needs an entry here, one in the
    // name list below and a case in StartEntity.
    enum class UIBaseType {
        PopupBottomFacility,
        PopupConversation,
        PopupQuest,
        PopupReward,
        PopupManagerSituate,
        PopupGacha,
        PopupProduction,
        PopupBoost,
        PopupShop,
        PopupFever,
        PopupHire,
        PopupHireInventory,
        PopupManagerUpgrade,
        PopupManagerLevelUp,
        PopupReviseHire,
        PopupManagerExchange,
        PopupManagerExchangeSelect,
        PopupCeoHouse,
        PopupMonument,
        PopupLumpetInventory,
        PopupLumpetTalk,
        PopupEventEnter,
        PopupEventRoulette,
        PopupTowerMain,
        PopupTowerStage,
        PopupTowerFloorReward,
        PopupTowerLumpetSelect,
        PopupTowerWinCondition,
        PopupTowerHelpRps,
        PopupTowerShop,
        PopupTowerInstantClear
    };
    friend ENUM_NAMES(UIBaseType, PopupBottomFacility, PopupConversation, PopupQuest, PopupReward, PopupManagerSituate,
                      PopupGacha, PopupProduction, PopupBoost, PopupShop, PopupFever, PopupHire, PopupHireInventory,
                      PopupManagerUpgrade, PopupManagerLevelUp, PopupReviseHire, PopupManagerExchange,
                      PopupManagerExchangeSelect, PopupCeoHouse, PopupMonument, PopupLumpetInventory, PopupLumpetTalk,
                      PopupEventEnter, PopupEventRoulette, PopupTowerMain, PopupTowerStage, PopupTowerFloorReward,
                      PopupTowerLumpetSelect, PopupTowerWinCondition, PopupTowerHelpRps, PopupTowerShop,
                      PopupTowerInstantClear)

private:
    // The popup's class has to be known at compile time, so the switch turns the template's value
    // into the matching instance of WaitFor. Each case returns, so none falls into the next.
    void StartEntity() override {
        TutorialEntity::StartEntity();
        switch (uiBaseType) {
        case UIBaseType::PopupBottomFacility: return WaitFor<PopupBottomFacility>();
        case UIBaseType::PopupConversation: return WaitFor<PopupConversation>();
        case UIBaseType::PopupQuest: return WaitFor<PopupquestDetail>();
        case UIBaseType::PopupReward: return WaitFor<PopupReward>();
        case UIBaseType::PopupManagerSituate: return WaitFor<PopupManagerSituate>();
        case UIBaseType::PopupGacha: return WaitFor<PopupGacha>();
        case UIBaseType::PopupProduction: return WaitFor<PopupProduction>();
        case UIBaseType::PopupBoost: return WaitFor<PopupBoost>();
        case UIBaseType::PopupShop: return WaitFor<PopupShop>();
        case UIBaseType::PopupFever: return WaitFor<PopupFever>();
        case UIBaseType::PopupManagerUpgrade: return WaitFor<PopupManagerUpgrade>();
        case UIBaseType::PopupManagerLevelUp: return WaitFor<PopupManagerLevelUp>();
        case UIBaseType::PopupCeoHouse: return WaitFor<PopupCeoHouseTutorial>();
        case UIBaseType::PopupMonument: return WaitFor<PopupMonument>();
        case UIBaseType::PopupLumpetTalk: return WaitFor<PopupLumpetTalk>();
        case UIBaseType::PopupHire: return WaitFor<PopupHire>();
        case UIBaseType::PopupHireInventory: return WaitFor<PopupHireinventory>();
        case UIBaseType::PopupReviseHire: return WaitFor<PopupReviseHire>();
        case UIBaseType::PopupManagerExchange: return WaitFor<PopupManagerExchange>();
        case UIBaseType::PopupManagerExchangeSelect: return WaitFor<PopupManagerExchangeSelect>();
        case UIBaseType::PopupLumpetInventory: return WaitFor<PopupLumpetInventory>();
        case UIBaseType::PopupEventEnter: return WaitFor<PopupEventEnter>();
        case UIBaseType::PopupEventRoulette: return WaitFor<PopupEventRoulette>();
        case UIBaseType::PopupTowerMain: return WaitFor<PopupTowerMain>();
        case UIBaseType::PopupTowerStage: return WaitFor<PopupTowerStageSelect>();
        case UIBaseType::PopupTowerFloorReward: return WaitFor<PopupTowerFloorReward>();
        case UIBaseType::PopupTowerLumpetSelect: return WaitFor<PopupTowerLumpetSelect>();
        case UIBaseType::PopupTowerWinCondition: return WaitFor<PopupTowerWinCondition>();
        case UIBaseType::PopupTowerHelpRps: return WaitFor<PopupTowerHelpRps>();
        case UIBaseType::PopupTowerShop: return WaitFor<PopupTowerShop>();
        case UIBaseType::PopupTowerInstantClear: return WaitFor<PopupTowerReward>();
        // A value with no case ends the step at once, so the tutorial moves on rather than waiting
        // for a popup that nothing here would look for.
        default: return Done();
        }
    }

    // The popup may already exist or may come later. GetUI's result covers the first case and the
    // callback the second; both lead to Wait, which decides what counts as finished.
    template <class Popup>
    void WaitFor() {
        if (const Ref<UIBase> loaded = Screens().GetUI<Popup>(this, [this](const Ref<UIBase>& shown) { Wait(*shown); }))
            Wait(*loaded);
    }

    // With `showWait` off, only a hide after this call ends the step. With it on, a popup without
    // an active animator, or one that is shown and past its appearing, ends the step now, since
    // OnUIShowAfter may already have fired for it. Otherwise that event ends it.
    void Wait(UIBase& uiBase) {
        if (!showWait)
            uiBase.OnUIHideAfter += WhenDone();
        else if (!uiBase.CheckActiveAnimator() || (uiBase.IsShown() && !uiBase.IsAppearing()))
            Done();
        else
            uiBase.OnUIShowAfter += WhenDone();
    }

    UIBaseType uiBaseType = UIBaseType::PopupBottomFacility;
    bool showWait = true;
    TEMPLATE_FIELDS(uiBaseType, showWait)
};

/// Scrolls a popup's list to its far end and back.
class TutorialEntityWaitAutoScroll : public TutorialEntity {
public:
    enum class popupType { EventProgress };
    friend ENUM_NAMES(popupType, EventProgress)

private:
    void StartEntity() override {
        TutorialEntity::StartEntity();
        StartRoutine(WaitPopup<PopupEventProgress>());
    }

    // Polls until the popup exists, so the step may start before the popup is loaded, and then
    // runs Tour on its node as part of the same routine.
    template <class Popup>
    Routine WaitPopup() {
        co_await Wait::Until([] { return static_cast<bool>(Screens().GetUI<Popup>()); });
        co_await Tour(&Screens().GetUI<Popup>()->GetNode());
    }

    // Works on the first active ScrollView below the popup, in the order GetComponentsInChildren
    // gives. If there is no such list, or it scrolls on neither axis, the step ends without the
    // pause.
    Routine Tour(Ref<Node> screen) {
        const auto lists = screen->GetComponentsInChildren<ScrollView>();
        const auto found = std::ranges::find_if(lists, [](const Ref<ScrollView>& list) { return list->IsActive(); });
        if (found == lists.end() || !((*found)->vertical || (*found)->horizontal))
            co_return Done();
        co_await Wait::RealSeconds(delay);
        // The callback keeps its own reference to the list, because the tween goes on calling it
        // after this routine has returned and its locals are gone. A list that scrolls both ways
        // is moved vertically only.
        const Callback<float> scroll(*found, [list = *found](float position) {
            list->vertical ? list->SetVerticalPosition(position) : list->SetHorizontalPosition(position);
        });
        scroll(0);
        // Each way takes half of `duration`: with 4, the position goes from 0 to 1 in 2 seconds
        // and back to 0 in 2 more, and then the step is done. `delay` has passed before this and
        // is not part of the 4.
        Tween::Start(this)
            .Append(Tweens::Value(0, 1, duration / 2, scroll))
            .Append(Tweens::Value(1, 0, duration / 2, scroll))
            .Call(WhenDone());
    }

    popupType popup = popupType::EventProgress;
    /// Of the way there and back, and of the pause before it.
    float duration = 0;
    float delay = 0;
    TEMPLATE_FIELDS(popup, duration, delay)
};

// Opens one of two popups and does not wait for it to appear. For the monument, a
// TutorialEntityWaitUIBase step can do the waiting; PopupLumpetShopInfo has no entry in that
// step's list.
class TutorialEntityShowPopup : public TutorialAction {
public:
    enum class WaitPopups { LumpetInfo, MonumentGet };
    friend ENUM_NAMES(WaitPopups, LumpetInfo, MonumentGet)

private:
    // Only LumpetInfo is tested for, so every other value opens the monument popup. A third entry
    // in WaitPopups would need a branch of its own before that.
    void Act() override {
        if (popup == WaitPopups::LumpetInfo) {
            Screens().OpenUI<PopupLumpetShopInfo>();
            return;
        }
        // The popup is set up in the callback, once there is an instance to set up. It offers the
        // first monument with its close button hidden, so that button cannot end the offer.
        Screens().OpenUI<PopupMonument>(&Screens(), [](const Ref<PopupMonument>& offer) {
            offer->Init(MonumentModel::FirstMonumentID, false);
            offer->ShowCloseBtn(false);
        });
    }

    WaitPopups popup = WaitPopups::LumpetInfo;
    TEMPLATE_FIELDS(popup)
};

/// Fills the exchange's list again, with the managers.
class TutorialEntityInitPopup : public TutorialAction {
    using UIBaseType = TutorialEntityWaitUIBase::UIBaseType;

    // Acts only if the popup exists by now and `type` is PopupManagerExchangeSelect; with another
    // type, the default included, the step changes nothing. It does not wait, so a map has to put
    // it after the popup has been loaded.
    void Act() override {
        const auto popup = Screens().GetUI<PopupManagerExchangeSelect>();
        if (popup && type == UIBaseType::PopupManagerExchangeSelect)
            popup->Init(ExchangeScreen::PopupType::Manager);
    }

    UIBaseType type = UIBaseType::PopupBottomFacility;
    TEMPLATE_FIELDS(type)
};

class TutorialEntityCloseAllPopup : public TutorialAction {
    void Act() override { Screens().ClosePopupAll(); }
};

/// The shop's packs need no preparing; the step only holds their place in a map.
class TutorialEntityGotoShopCardPack : public TutorialAction {
    void Act() override {}

    int idx = 0;
    TEMPLATE_FIELDS(idx)
};

// The classes are in an unnamed namespace, so code elsewhere cannot name them and has to reach
// them through this registration. A new step needs its own line here.
REGISTER_COMPONENT(TutorialEntityWaitUIBase)
REGISTER_COMPONENT(TutorialEntityWaitAutoScroll)
REGISTER_COMPONENT(TutorialEntityShowPopup)
REGISTER_COMPONENT(TutorialEntityInitPopup)
REGISTER_COMPONENT(TutorialEntityCloseAllPopup)
REGISTER_COMPONENT(TutorialEntityGotoShopCardPack)

} // namespace
