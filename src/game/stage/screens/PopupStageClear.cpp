#include "game/stage/screens/PopupStageClear.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/island/OutGameSystem.h"
#include "game/island/scene/OutGameMonument.h"
#include "game/island/screens/PopupMonumentGet.h"
#include "game/quests/HistoryUnlock.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/QuestTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/ui/badges/GameNotificationSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

REGISTER_COMPONENT(PopupStageClear)

// The way to the island outlives the popup, so its steps are free functions that carry the city along.
namespace {

using Kestovan::CityListData;
using Kestovan::Tables;

constexpr int FirstCity = 1;
constexpr int FirstCityHistory = 13011;

int StageIdx() {
    return CurMode().StageData->StageIdx;
}

Maybe<const CityListData> CurrentCity() {
    return Tables::GetTable<Kestovan::CityList>()->GetData(MainData().CityIdx);
}

void RefreshMonument(int monumentIdx) {
    if (const auto monument = GameRoot::Instance().OutGameSystem->FindMonumentObject(monumentIdx))
        monument->Refresh(false);
}

void IntroduceIsland(int monumentIdx) {
    RefreshMonument(monumentIdx);
    UserData().AddCompletehistory(FirstCityHistory);
    Badges().UpdateNotification(NotificationCategory::History);
    GameRoot::Instance().TutorialSystem->StartTutorial(TutorialSystem::Tutorial_OutGame_1);
    UserData().Save();
}

void IntroduceEvents() {
    if (GameRoot::Instance().EventSystem->IsWaitEvent())
        return;
    const auto lock = Tables::GetTable<Kestovan::ContentsOpen>()->GetData(NameOf(Config::ContentsOpenType::event_open));
    if (lock && StageIdx() >= lock->condition_stage) {
        GameRoot::Instance().TutorialSystem->StartTutorial(std::to_string(lock->tuto_number));
    }
}

void AnnounceMonument(int monumentIdx) {
    const auto present = [monumentIdx](const Ref<PopupMonumentGet>& popup) {
        popup->Init(monumentIdx);
        UserData().Save();
        RefreshMonument(monumentIdx);
    };
    Screens().OpenUI<PopupMonumentGet>(&GameRoot::Instance(), present, IntroduceEvents);
}

void ArriveOnIsland(const CityListData& city) {
    GameRoot::Instance().InGameSystem->NextGameStage(false);
    if (city.idx == FirstCity)
        IntroduceIsland(city.clear_reward_idx);
    else
        AnnounceMonument(city.clear_reward_idx);
    if (StageIdx() >= GameRoot::Instance().QuestSystem->interstitial_appear_stage)
        Adverts().ShowInterstitialAD(KsMaxProp::EInterstitialType::StageClear);
}

void LeaveCity(const CityListData& city) {
    MainData().StageClearFlag.Set(true);
    MainData().BuildableMonument.insert(city.clear_reward_idx);
    GameRoot::Instance().ChangeGameType(GameType::OutGame, false, [&city] { ArriveOnIsland(city); });
}

} // namespace

void PopupStageClear::OnCreate() {
    UIBase::OnCreate();
    NextBtn->OnClick.Subscribe(this, [this] { OnClickNext(); });
    CloseBtn2->OnClick.Subscribe(this, [this] { Hide(); });
}

void PopupStageClear::Init(bool justReward) {
    const auto city = CurrentCity();
    const auto monument = Tables::GetTable<Kestovan::MonumentList>()->GetData(city->clear_reward_idx);
    titleText->SetText(Tr(justReward ? "str_stage_clear_preview_title" : "str_stage_clear_title"));
    rewardImg->SetSprite(Config::GetStageRewardImg(city->reward_icon_0));
    rewardText->SetText(Tr(monument->name));
    rewardDescText->SetText(Tr(monument->desc));

    for (const Ref<Node>& part : nextStageArea)
        part->SetActive(!justReward);
    CloseBtn2->SetActive(justReward);
    rewardDescText->SetActive(justReward);
    if (!justReward)
        ShowRewardNotice();
}

void PopupStageClear::ShowRewardNotice() const {
    const int quests =
        Count(Tables::GetTable<Kestovan::StageQuest>()->Where(&Kestovan::StageQuestData::stage, StageIdx()));
    if (Tables::GetTable<Kestovan::StageSet>()->GetData(StageIdx())->quest_clear_count <= quests)
        rewardNoti->SetActive(QuestSystem::ReceivedCount() < quests);
}

void PopupStageClear::OnClickNext() {
    NextBtn->SetInteractable(false);
    const auto city = CurrentCity();
    if (!city || !Tables::GetTable<Kestovan::StageSet>()->GetData(StageIdx()))
        return;

    ProjectUtility::CheckHistory(HistoryUnLockType::StageClear, city->idx, 1, [city] { LeaveCity(*city); });
    Hide();
}
