/*
 * Turns the date texts of the `EventDate` rows into one opened event, counts it down, and pays out
 * the player's record once it is over. UpdateOpenedEvent scans the table; after that
 * UpdateOneSeconds works from the stored dates and scans again only when no event is opened or the
 * opened one has ended. That end and CheckEndEvent both lead to Settle, which writes to the user
 * data and RewardDatas and then opens the reward popup. Settle needs the reward group of the
 * record's own event, so at an event's end it runs before the scan picks the next one.
 */
#include "game/events/EventSystem.h"

#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/machine/Clock.h"
#include "engine/machine/Machine.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/events/popups/PopupEventStageReward.h"
#include "game/events/roulette/PopupEventRoulette.h"
#include "game/shop/ShopSystem.h"
#include "game/stage/InGameSystem.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"

#include <cctype>
#include <set>

namespace Kestovan {

namespace {

constexpr int NoGroup = -1;

/// The rows whose dates could not be read, so that each is reported once and not at every second's scan.
std::set<int>& ReportedRows() {
    static std::set<int> rows;
    return rows;
}

/// An offset at the end of a date text, "Z", " GMT", "+09:00" or "-0500", in minutes east; the text is cut before it.
std::optional<int> TakeZone(std::string_view& text) {
    auto trimmed = [&text] {
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
    };
    trimmed();
    for (const std::string_view utc : {"GMT", "UTC", "Z"})
        if (text.size() > utc.size() && text.ends_with(utc)) {
            text.remove_suffix(utc.size());
            trimmed();
            return 0;
        }
    // "+hh:mm" or "+hhmm", after the time: a date's own dashes stand before any colon.
    const size_t sign = text.find_last_of("+-");
    // In "2030-05-01 10:00" the last dash stands before the colon and belongs to the date, so no
    // zone is found; in "2030-05-01 10:00-0500" it stands after the colon and starts the offset.
    if (sign == std::string_view::npos || text.find(':') == std::string_view::npos || sign < text.find(':'))
        return std::nullopt;
    std::string digits;
    for (const char c : text.substr(sign + 1))
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (c != ':')
            return std::nullopt;
    // Hours alone are enough: "+09" counts as nine hours and no minutes.
    if (digits.size() != 4 && digits.size() != 2)
        return std::nullopt;
    const int hours = std::stoi(digits.substr(0, 2));
    const int minutes = digits.size() == 4 ? std::stoi(digits.substr(2, 2)) : 0;
    // "+09:30" gives 9 * 60 + 30 = 570 and "-0500" gives -300.
    const int offset = hours * 60 + minutes;
    const bool east = text[sign] == '+';
    text = text.substr(0, sign);
    trimmed();
    return east ? offset : -offset;
}

/// A table's date: month first, in local time unless it names a zone, which is then turned into local time.
std::optional<DateTime> ParseEventTime(std::string_view text) {
    const std::optional<int> zone = TakeZone(text);
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time || !zone)
        return time;
    // The offset is taken off to reach UTC: 09:00 at "+09:00", which is 540 minutes, becomes
    // 00:00.
    const DateTime utc = time->AddMinutes(-*zone);
    return Engine::Current().GetMachine().clock->ToLocal(utc);
}

// For an event missing from the schedule no reward group is known, yet Settle still converts the
// material and clears the stage.
int RewardGroupOf(int eventIdx) {
    const auto row = Tables::GetTable<EventDate>()->GetData(eventIdx);
    if (!row) {
        Log::Warning("the event record belongs to event {}, which the schedule no longer has", eventIdx);
        return NoGroup;
    }
    return row->event_reward_idx;
}

// Pays at once and notes the same reward in `shown`, so the list is a record of what was paid and
// must not be paid out again.
void Credit(std::vector<Config::RewardItemData>& shown, int type, int idx, int value) {
    shown.push_back({type, idx, BigInt(value)});
    UserData().SetReward(type, idx, BigInt(value), true);
}

} // namespace

void EventSystem::Init() {
    UpdateOpenedEvent();
}

// The reset comes first, so that a scan that finds nothing leaves no event opened. CurRewardIdx
// and the two dates are not reset and keep the values of the last opened event.
void EventSystem::UpdateOpenedEvent() {
    CurOpendStage = -1;
    CurOpenedEventIdx.Set(0);
    CurStartedEventIdx.Set(0);

    const DateTime now = TimeSystem::GetCurTime();
    for (const EventDateData& row : Tables::GetTable<EventDate>()->DataList()) {
        const auto start = ParseEventTime(row.start_time);
        const auto end = ParseEventTime(row.end_time);
        if (!start || !end) {
            if (ReportedRows().insert(row.idx).second)
                Log::Warning("event {} is left out: its dates \"{}\" to \"{}\" cannot be read", row.idx, row.start_time,
                             row.end_time);
            continue;
        }
        // A row whose end is exactly now is already over for this scan.
        if (!(*end > now))
            continue;
        CurOpenedEventIdx.Set(row.idx);
        CurOpendStage = row.stage_idx;
        CurRewardIdx = row.event_reward_idx;
        // At the exact moment of the start this does not hold yet; the next tick of
        // UpdateOneSeconds then marks the event as started.
        if (now > *start)
            CurStartedEventIdx.Set(row.idx);
        cur_opened_event_start_date = *start;
        cur_opened_event_end_date = *end;
        // Where windows overlap, the row that stands earlier in the table wins, even if a later
        // row starts sooner.
        break;
    }

    if (CurOpenedEventIdx.Get() == 0)
        OnEventCoolTime.Set(-1);
    else if (now < cur_opened_event_start_date)
        OnEventCoolTime.Set((cur_opened_event_start_date - now).WholeSeconds());
    else
        OnEventCoolTime.Set((cur_opened_event_end_date - now).WholeSeconds());
}

void EventSystem::UpdateOneSeconds() {
    if (CurOpenedEventIdx.Get() == 0) {
        UpdateOpenedEvent();
        return;
    }
    const DateTime now = TimeSystem::GetCurTime();
    if (now < cur_opened_event_start_date) {
        OnEventCoolTime.Set((cur_opened_event_start_date - now).WholeSeconds());
    } else {
        OnEventCoolTime.Set((cur_opened_event_end_date - now).WholeSeconds());
        // Set only while still below 1, so the start is marked once and not again at each tick.
        if (CurStartedEventIdx.Get() < 1)
            CurStartedEventIdx.Set(CurOpenedEventIdx.Get());
    }
    if (!(now > cur_opened_event_end_date))
        return;

    // A record of an event before this one, never settled, is paid by its own event's pass.
    const int recorded = UserData().CurEventData->EventData->EventIdx;
    // Must run before UpdateOpenedEvent, which may replace CurRewardIdx with the next event's
    // group. Without a record, index 0, the opened event's group is used.
    Settle(recorded != 0 && recorded != CurOpenedEventIdx.Get() ? RewardGroupOf(recorded) : CurRewardIdx);
    UpdateOpenedEvent();
}

void EventSystem::CheckEndEvent() {
    const int recorded = UserData().CurEventData->EventData->EventIdx;
    // Index 0 means that there is no record. With no event opened the other side is 0, so a
    // leftover record of whatever event is settled.
    if (recorded == 0 || recorded == CurOpenedEventIdx.Get())
        return;
    Settle(RewardGroupOf(recorded));
}

void EventSystem::Settle(int rewardGroup) {
    UserDataEvent& eventSet = *UserData().CurEventData;
    const EventData& record = *eventSet.EventData;
    const int reached = record.QuestLevel.Get();
    const int claimed = record.ReceiveLevelProperty.Get();
    const int premiumClaimed = record.PremiumReceiveLevelProperty.Get();

    const auto rewards = Tables::GetTable<EventReward>();
    // A level without a row is logged and skipped, and the levels after it are still paid.
    const auto levelRow = [&](int level) {
        const auto row = rewards->GetData(rewardGroup, level);
        if (!row)
            Log::Warning("the event pass {} has no level {}; it is not paid", rewardGroup, level);
        return row;
    };
    // The claimed level itself is left out: claimed 3 and reached 5 pays levels 4 and 5.
    for (int level = claimed + 1; level <= reached; ++level)
        if (const auto row = levelRow(level))
            Credit(RewardDatas, row->reward_type, row->reward_idx, row->reward_value);
    // The premium track has its own claimed level and is paid only to a holder of the event pass,
    // up to the same reached level.
    if (premiumClaimed < reached && GameRoot::Instance().ShopSystem->EventPass)
        for (int level = premiumClaimed + 1; level <= reached; ++level)
            if (const auto row = levelRow(level))
                Credit(RewardDatas, row->premium_reward_type, row->premium_reward_idx, row->premium_reward_value);

    const int material = eventSet.Material.Get();
    // The product is taken in 64 bits, as it could overflow an int, and the division cuts: at a
    // rate of 30, 250 material give 75, while 3 give 90 / 100 = 0 and nothing is credited.
    const int converted =
        material > 0 ? static_cast<int>(int64_t{material} * DefineValue("event_material_exchange_rate") / 100) : 0;
    if (converted >= 1)
        UserData().SetReward(Config::RewardType::Currency, Config::CurrencyID::Material, converted, true);
    // Once paid out it is gone, so that the end of a later event does not pay it again.
    eventSet.Material.Set(0);

    GameRoot& root = GameRoot::Instance();
    root.InGameSystem->ClearEventStage();

    // Only a player who is in the event at this moment has its tutorial and popups closed;
    // elsewhere the open screens stay as they are.
    if (UserData().DataState == DataState::Event) {
        if (root.TutorialSystem->IsActive())
            root.TutorialSystem->EndTuto();
        Screens().ClosePopupAll();
        if (const auto roulette = Screens().GetUI<PopupEventRoulette>(); roulette && roulette->IsShown())
            roulette->Hide();
    }

    // Opens even when nothing was paid. The amounts are captured by value, since the saved
    // material has already been set to 0.
    Screens().OpenUI<PopupEventStageReward>(
        this, [material, converted](const Ref<PopupEventStageReward>& popup) { popup->Set(material, converted); });
}

} // namespace Kestovan
