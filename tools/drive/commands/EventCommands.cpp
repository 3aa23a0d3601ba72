// Lines about the event schedule and what is left of an event's record.

#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/base/DateTime.h"
#include "game/core/GameRoot.h"
#include "game/core/TimeSystem.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventEnd.h"
#include "game/events/popups/PopupEventOfflineReward.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"

#include <string>

namespace Drive {

namespace {

// A reference to the live system, so each value below is read at the moment the script asks.
const Kestovan::EventSystem& Events() {
    return *GameRoot::Instance().EventSystem;
}

// The inner record, with the event's index and mission level. Money, material and rice are read
// from CurEventData around it.
const EventData& Record() {
    return *UserData().CurEventData->EventData;
}

/// Long enough for the one-second tick to see the new time, and for what it opens to come.
constexpr double TickSeconds = 1.5;

} // namespace

// Takes the time left to the chosen edge, moves the clock by it and then waits for the game to
// notice. With a start 90 seconds away, the clock goes on by 90.5 seconds and the session then
// waits 1.5.
DRIVE_COMMAND("to-event start|end",
              "moves the clock on, with the game open, to a moment past the opened event's start or its end",
              [](Session& session, const std::string& edge) {
                  if (edge != "start" && edge != "end")
                      Fail("an event has a start and an end, not \"{}\"", edge);
                  // The dates below belong to the opened event, so without one there is no moment
                  // to go to.
                  if (Events().CurOpenedEventIdx.Get() == 0)
                      Fail("no event is opened");
                  const DateTime target =
                      edge == "start" ? Events().cur_opened_event_start_date : Events().cur_opened_event_end_date;
                  const double seconds = (target - TimeSystem::GetCurTime()).TotalSeconds();
                  // The clock is only ever moved forwards. An edge that is exactly now still
                  // passes, with 0 seconds.
                  if (seconds < 0)
                      Fail("the opened event's {} has passed already", edge);
                  // The extra half second lands the clock past the edge and not right on it.
                  session.Machine().clock.Advance(seconds + 0.5);
                  // Without this wait the script's next line could still read the state from
                  // before the edge.
                  session.Wait(TickSeconds);
              });

DRIVE_COMMAND("event-end-notice", "opens the notice that the event is over, which the game itself never opens",
              [] { Screens().OpenUI<PopupEventEnd>(); });

// The seconds only set the length of absence that is offered. The clock does not move.
DRIVE_COMMAND("event-offline SECONDS",
              "opens the coins of that absence, as a return to the event stage does once its machine works alone",
              [](int seconds) {
                  if (seconds < 1)
                      Fail("an absence lasts a second or more");
                  PopupEventOfflineReward::Offer(seconds);
              });

DRIVE_VALUE("event", "the opened event's row; 0 when none is", [] { return Events().CurOpenedEventIdx.Get(); });
// Separate from the opened event: between opening and start, that one has a row while this is
// still 0.
DRIVE_VALUE("event-started", "the started event's row; 0 before its start",
            [] { return Events().CurStartedEventIdx.Get(); });
// One figure with two meanings, so a script has to read event-started to know which edge it counts
// down to.
DRIVE_VALUE("event-countdown", "the seconds to the opened event's start, or to its end once it has started",
            [] { return Events().OnEventCoolTime.Get(); });
DRIVE_VALUE("event-record", "the event whose stage the event's records hold; 0 for none",
            [] { return Record().EventIdx; });
DRIVE_VALUE("event-level", "the event's mission levels reached", [] { return Record().QuestLevel.Get(); });
DRIVE_VALUE("event-money", "the event's money, whichever set is in play",
            [] { return UserData().CurEventData->Money.Get(); });
DRIVE_VALUE("event-material", "the event's material", [] { return UserData().CurEventData->Material.Get(); });
DRIVE_VALUE("event-rice", "the event's rice, whichever set is in play",
            [] { return UserData().CurEventData->Rice.Get(); });
// Cast from the container's size to a plain int, like the other counts.
DRIVE_VALUE("event-unshown", "the event's rewards credited and not yet shown",
            [] { return static_cast<int>(Events().RewardDatas.size()); });

} // namespace Drive
