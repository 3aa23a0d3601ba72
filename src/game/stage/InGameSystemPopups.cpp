// What the player is shown on entering a stage.

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/Loading.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventOfflineReward.h"
#include "game/events/popups/PopupEventReward.h"
#include "game/lumpets/LumpetBasicExtention.h"
#include "game/quests/HistoryUnlock.h"
#include "game/quests/QuestGuideSystem.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/stage/Absence.h"
#include "game/stage/AutomationRules.h"
#include "game/stage/InGameSystem.h"
#include "game/stage/StageValues.h"
#include "game/stage/screens/PopupOfflineReward.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/StageData.h"

#include <deque>

/// Steps that run one after another. Each is handed what starts the next, and the chain lives as long as one holds it.
class InGameSystem::EntryChain : public std::enable_shared_from_this<EntryChain> {
public:
    using Step = Callback<const Callback<>&>;

    void Add(Step step) { steps.push_back(std::move(step)); }

    // The chain moves on when the running step calls what it was handed; a step that never does so
    // stops it there. With no steps left the call does nothing.
    void Next() {
        if (steps.empty())
            return;
        // The step is copied and taken off the queue before it runs. It may call back at once, and
        // the nested `Next` must then find the following step at the front.
        const Step step = steps.front();
        steps.pop_front();
        // The callback shares ownership of the chain, which is what keeps it alive after
        // `InitPopups` has returned. This needs a chain made by `make_shared`.
        step([chain = shared_from_this()] { chain->Next(); });
    }

private:
    std::deque<Step> steps;
};

namespace {

constexpr int FirstStage = 1;
constexpr int ExchangeStage = 5;

void PlayCityStory(const Callback<>& next) {
    ProjectUtility::CheckHistory(HistoryUnLockType::StageOpen, MainData().CityIdx, 1, next);
}

void PlayTutorial(const char* key, const Callback<>& next) {
    // A quick player may have opened something between two steps of the chain, and it would hide what is pointed at.
    if (!Tutorials().IsClearTuto(key))
        Screens().ClosePopupAll();
    // Set before the start, so that it is in place however soon the tutorial ends.
    Tutorials().OnActiveTutoEnd = next;
    Tutorials().StartTutorial(key);
}

void OfferPackage(int packageIdx, const Callback<>& next) {
    constexpr float BreathSeconds = 0.5f;
    // Leaves half a second between the closing of one offer and whatever comes next.
    const auto onClose = [next] { GameRoot::Instance().WaitTimeAndCallback(BreathSeconds, next); };
    if (packageIdx == ShopSystem::StarterPackateIdx)
        PopupPackage::Open<PopupPackageStarter>(&Screens(), packageIdx, onClose);
    else
        PopupPackage::Open<PopupPackage>(&Screens(), packageIdx, onClose);
}

void ShowEventRewards(const Callback<>& next) {
    Screens().OpenUI<PopupEventReward>(&Screens(), {}, next);
}

void GrantEventLumpet() {
    const int lumpetIdx = DefineValue("event_lumpet_1");
    // Entering the event stage again must not grant the Lumpet a second time.
    if (CurMode().FindLumpet(lumpetIdx))
        return;
    UserData().SetReward(Config::RewardType::Lumpet, lumpetIdx, 1);
    // The stats were worked out when the stage loaded, before this Lumpet was granted.
    Kestovan::LumpetBasicExtention::CalculateLumpetStat();
}

} // namespace

// Queues the steps in the order in which the player is to see them. Whether a step goes in is
// decided here; its work is done when its turn comes.
void InGameSystem::InitPopups() {
    const GameRoot& root = GameRoot::Instance();
    root.Loading->Hide(false);

    const int stageIdx = CurMode().StageData->StageIdx;
    const auto chain = std::make_shared<EntryChain>();
    IsActiveEventTuto = false;
    root.GuideSystem->CreateGuide();

    // The exchange reads the flag and clears it, so one choice of city plays one story. On the
    // first stage the test stops early and leaves the flag alone.
    if (stageIdx != FirstStage && std::exchange(nextStage, false))
        chain->Add(PlayCityStory);

    if (root.CurGameType() == GameType::Event)
        OpenEventStage(*chain);
    else if (!root.EventSystem->RewardDatas.empty())
        chain->Add(ShowEventRewards);

    // The first entry, and the one after `ChangeMode`, find false here and queue the earnings. A
    // restart through `StartGame` alone finds true and does not.
    if (!std::exchange(firstInit, true))
        QueueEarningsAndOffers(*chain);
    else if (stageIdx == FirstStage)
        MainData().StageClearFlag.Set(false);

    if (stageIdx == ExchangeStage)
        chain->Add([](const Callback<>& next) { PlayTutorial(TutorialSystem::Tutorial_Exchange, next); });
    if (stageIdx == FirstStage)
        chain->Add([](const Callback<>& next) { PlayTutorial(TutorialSystem::Tutorial_FirstStage, next); });
    // Added last, so that the end of an event is looked at after the steps queued before it.
    if (root.CurGameType() == GameType::Main)
        chain->Add([](const Callback<>& next) {
            GameRoot::Instance().EventSystem->CheckEndEvent();
            next();
        });
    chain->Next();
}

void InGameSystem::OpenEventStage(EntryChain& chain) {
    GrantEventLumpet();
    // Settled before `QueueEarningsAndOffers` runs, which holds back the roulette's earnings while
    // this tutorial is still to come.
    IsActiveEventTuto = !GameRoot::Instance().TutorialSystem->IsClearTuto(TutorialSystem::Tutorial_EventStage);
    const auto afterStory = [chain = chain.shared_from_this()] {
        chain->Next();
        if (GameRoot::Instance().InGameSystem->IsActiveEventTuto)
            PlayTutorial(TutorialSystem::Tutorial_EventStage, {});
    };
    ProjectUtility::CheckHistory(HistoryUnLockType::EventOpen, GameRoot::Instance().EventSystem->CurOpendStage, 1,
                                 afterStory);
}

void InGameSystem::QueueEarningsAndOffers(EntryChain& chain) {
    const GameRoot& root = GameRoot::Instance();
    // Without a recorded time there is no absence to measure. Leaving here passes over the package
    // offers as well.
    if (root.TutorialSystem->IsActive() || !CurMode().LastLoginTime.IsSet())
        return;

    // The measurement is copied into the steps, so both popups work from the same absence however
    // late they open.
    if (const auto absence = Absence::Measure()) {
        chain.Add([absence](const Callback<>& next) { PopupOfflineReward::Offer(*absence, next); });
        if (root.CurGameType() == GameType::Event && !IsActiveEventTuto && ProjectUtility::IsAutoRoulette(-1, false)) {
            chain.Add(
                [absence](const Callback<>& next) { PopupEventOfflineReward::Offer(absence->paidSeconds, next); });
        }
    }
    if (root.CurGameType() == GameType::Main && !isPackageShowed)
        QueuePackageOffers(chain);
}

void InGameSystem::QueuePackageOffers(EntryChain& chain) {
    constexpr int NotOnSale = -1;
    for (const Shared<PackageData>& package : CurMode().ShopData->packageDatas) {
        // Passes over a package that is marked as not on sale or has no time left.
        if (package->BuyCount == NotOnSale || package->RemainTimeProperty.Get() <= 0)
            continue;
        // Raised for the first package found on sale. If there is none it stays down, and a later
        // look can still make offers.
        isPackageShowed = true;

        const auto row = Kestovan::Tables::GetTable<Kestovan::ShopPackage>()->GetData(package->PackageIdx);
        if (!row || package->PackageIdx == ShopSystem::TowerPackageIdx)
            continue;
        package->RemainTimeProperty.Set(ProjectUtility::RemainCalculatetime(package->StartTime, row->limit_time));
        // Takes a copy of the index, because the step runs after the loop and its reference to the
        // package are gone. The offers open one at a time, in list order.
        chain.Add([idx = package->PackageIdx](const Callback<>& next) { OfferPackage(idx, next); });
    }
}
