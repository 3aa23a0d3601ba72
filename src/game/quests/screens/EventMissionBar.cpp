/*
 * Draws an event's mission track and handles the claim of its current mission. `Init` makes the
 * dots and subscribes to the event's level and value: a new level redraws dots, reward and button
 * text, and a new value moves the bar or swaps it for the claim button. `QuestLevel` is the number
 * of missions claimed, so it is both the index of the current dot and one less than the current
 * mission's number in the tables. A claim leads through a chain of popups, at whose end the story
 * is checked.
 */
#include "game/quests/screens/EventMissionBar.h"

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventEnter.h"
#include "game/events/popups/PopupEventLumpetShop.h"
#include "game/quests/HistoryUnlock.h"
#include "game/quests/screens/QuestLook.h"
#include "game/shop/ShopSystem.h"
#include "game/tables/EventTables.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/StageTables.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupMessage.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"

#include <algorithm>

using Kestovan::EventMissionData;
using Kestovan::Tables;

REGISTER_COMPONENT(EventMissionDot)
REGISTER_COMPONENT(EventMissionBar)

namespace {

const Kestovan::EventSystem& Events() {
    return *GameRoot::Instance().EventSystem;
}

EventData& Progress() {
    return *CurMode().EventData;
}

/// The started event's stage, or -1 while none has: an event's end on its stage leaves the bar up, and its stage's
/// money still coming in, until the player has left.
int StartedStage() {
    const auto event = Tables::GetTable<Kestovan::EventDate>()->GetData(Events().CurStartedEventIdx.Get());
    return event ? event->stage_idx : -1;
}

std::vector<const EventMissionData*> Missions() {
    return Tables::GetTable<Kestovan::EventMission>()->Where(&EventMissionData::stage_idx, StartedStage());
}

bool AreAllClaimed() {
    // With no missions for the stage, a level of 0 already counts as all claimed.
    return Progress().QuestLevel.Get() >= Count(Missions());
}

Color SeasonColor() {
    // The number is padded to two digits: a remainder of 3 asks for `EventSeasonal_Progress_03`.
    return Config::GetImageColor(
        fmt::format("EventSeasonal_Progress_{:02}", StartedStage() % Kestovan::EventStageBase));
}

// The last link of the popups after a claim, so a story unlocked by the final mission does not
// come up among them.
void FinishClaim() {
    if (AreAllClaimed())
        ProjectUtility::CheckHistory(HistoryUnLockType::EventClear, Events().CurOpendStage, 1);
}

void ShowPass() {
    Screens().OpenUI<PopupEventEnter>(
        Owner::Forever(), [](const Ref<PopupEventEnter>& popup) { popup->SetType(PopupEventEnter::PopupType::Pass); },
        FinishClaim);
}

void ShowLumpetShop() {
    Screens().OpenUI<PopupEventLumpetShop>(Owner::Forever(), [](const Ref<PopupEventLumpetShop>&) {}, ShowPass);
}

} // namespace

void EventMissionBar::OnCreate() {
    getEventRewardBtn->OnClick.Subscribe(this, [this] { OpenEventQuestClearPopup(); });
}

void EventMissionBar::Init() {
    eventProgress->Bar()->color = SeasonColor();
    const int count = Count(Missions());
    // Dots are added but not destroyed. When a later event has fewer missions, the spare ones are
    // hidden below.
    while (Count(dots) < count)
        dots.push_back(eventProgressDot.Make(eventProgressDotTrans));
    for (int i = 0; i < Count(dots); ++i)
        dots[i]->SetActive(i < count);

    eventDisposables.Renew();
    // The owner is taken before the first subscription. `DrawEventQuestLv` renews
    // `eventDisposables` once all is claimed, and both subscriptions have to belong to the
    // lifetime that ends there, not to the one that replaces it.
    const Owner untilAllClaimed = eventDisposables;
    Progress().QuestLevel.Subscribe(untilAllClaimed, [this](int level) { DrawEventQuestLv(level); });
    Progress().QuestValue.Subscribe(untilAllClaimed, [this](const BigInt& value) { DrawEventQuestValue(value); });
    SetEventPassBtn();
}

void EventMissionBar::SetEventPassBtn() const {
    const bool hasPass = GameRoot::Instance().ShopSystem->EventPass;
    eventNormalPass->SetActive(!hasPass);
    eventPremiumPass->SetActive(hasPass);
}

void EventMissionBar::DrawDots(int level) const {
    const auto missions = Missions();
    const int count = Count(missions);
    const auto paysLumpet = [](const EventMissionData* mission) { return mission->get_lumpet_popup == 1; };
    // The search starts at the current mission; the `min` keeps the start within the list if the
    // level exceeds the count. If no mission ahead pays a Lumpet the result is `count`, and no dot
    // matches it below.
    const auto nextLumpet =
        std::find_if(missions.begin() + std::min(level, count), missions.end(), paysLumpet) - missions.begin();

    for (int i = 0; i < count; ++i) {
        const EventMissionDot& dot = *dots[i];
        for (const Ref<Image>& ink : dot.inks)
            ink->color = i < level ? SeasonColor() : Config::GetTextColor("Default_White");
        dot.connector->SetActive(i + 1 < count);
        // The mark sits one dot after the mission that pays. With 5 missions, level 1 and the
        // third one paying, `nextLumpet` is 2 and both marks fall on `dots[3]`. Testing `i >
        // level` first also keeps `i - 1` from going below 0.
        dot.lumpetMark->SetActive(i > level && paysLumpet(missions[i - 1]));
        dot.nextLumpetMark->SetActive(i == nextLumpet + 1);
    }
    // Without missions there is no dot to carry the marker.
    if (count == 0)
        return;
    eventCurQuestPos->SetParent(level < count ? dots[level]->currentAnchor : dots[count - 1]->endAnchor);
    eventCurQuestPos->SetLocalPosition({});
}

void EventMissionBar::DrawEventQuestLv(int level) {
    // A new mission has begun, so reaching its target may be announced again.
    appearEventReward = false;
    DrawDots(level);
    eventArrow->SetActive(!AreAllClaimed());
    if (AreAllClaimed()) {
        // Ends the level and value subscriptions, so later income cannot bring the bar back over
        // the finished state.
        eventDisposables.Renew();
        eventRewardBtnRoot->SetActive(true);
        eventProgress->SetActive(false);
        getEventRewardBtnText->SetText(Tr("str_event_gauge_done"));
        return;
    }

    // Table levels start at 1: with 2 missions claimed, the reward shown is that of mission 3.
    if (const auto reward = Tables::GetTable<Kestovan::EventReward>()->GetData(Events().CurRewardIdx, level + 1)) {
        const bool isCard = reward->reward_type == Config::RewardType::Card;
        eventQuestRewardCard->SetActive(isCard);
        eventQuestRewardIcon->SetActive(!isCard);
        eventQuestRewardIcon->SetSprite(ProjectUtility::GetRewardIconImg(reward->reward_type, reward->reward_idx));
    }
    getEventRewardBtnText->SetText(Tr("str_event_mission_complete", level + 1));
}

void EventMissionBar::DrawEventQuestValue(const BigInt& value) {
    if (AreAllClaimed())
        return;
    const auto mission =
        Tables::GetTable<Kestovan::EventMission>()->GetData(StartedStage(), Progress().QuestLevel.Get() + 1);
    if (!mission)
        return;
    const BigInt& target = mission->value;
    const bool isReached = value >= target;
    // The flag is touched only once the target is reached, and the exchange returns its old value.
    // So the first such change shows the toast, and later ones stay quiet until the level changes.
    if (isReached && !std::exchange(appearEventReward, true))
        PopupToastmessage::Tell(Tr("str_event_mission_complete1"));

    // Bar and button exclude each other: at 90 of 100 the bar shows, from 100 on the button does.
    eventRewardBtnRoot->SetActive(isReached);
    eventProgress->SetActive(!isReached);
    eventProgress->SetValue(QuestLook::Share(value, target));
    eventProgressText->SetText(QuestLook::MoneyOutOf(value, target));
}

void EventMissionBar::OpenEventQuestClearPopup() const {
    if (AreAllClaimed()) {
        PopupToastmessage::Tell(Tr("str_event_end_notice_flash"));
        return;
    }

    Progress().ClearEventQuest();
    // Looked up after the claim, so the level is now the number of the mission just claimed and
    // needs no `+ 1`.
    const auto claimed =
        Tables::GetTable<Kestovan::EventMission>()->GetData(Events().CurOpendStage, Progress().QuestLevel.Get());
    if (!claimed)
        return;
    if (claimed->get_lumpet_popup != 1) {
        ShowPass();
        return;
    }
    const auto announce = [](const Ref<PopupMessage>& message) {
        message->Show(Tr("str_shop_lumpet_slot_open_popup_title"), Tr("str_shop_lumpet_slot_open_popup"));
    };
    // For a mission that pays a Lumpet the order is this message, the Lumpet shop, the pass and
    // then `FinishClaim`; other missions start at the pass.
    Screens().OpenUI<PopupMessage>(this, announce, ShowLumpetShop);
}
