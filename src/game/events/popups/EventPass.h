#pragma once

// What the pass's screens share: the opened event's missions, the event record that counts its claimed levels, and
// the rows of the pass under a list.

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "game/tables/EventTables.h"

#include <vector>

class PassItemReward;
struct EventData;

namespace EventPass {

/// The event set's progress, whichever set is in play.
EventData& Record();
/// The `EventDate` row of the opened event, if one is opened.
Maybe<const Kestovan::EventDateData> OpenedEvent();
/// The opened event's missions in table order: one pass level each.
std::vector<const Kestovan::EventMissionData*> OpenedMissions();
/// Level `level`'s rewards in the opened event's reward group.
Maybe<const Kestovan::EventRewardData> Reward(int level);
bool OwnsPremium();

/// Makes the rows under `content` that are missing for `count` levels, then shows and binds exactly `count` of them.
void BuildRows(const Prototype<PassItemReward>& prototype, const Ref<Node>& content,
               std::vector<Ref<PassItemReward>>& rows, int count);

} // namespace EventPass
