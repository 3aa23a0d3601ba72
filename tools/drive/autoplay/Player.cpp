/*
 * Keeps the autoplayer's timing and reads which quests are open. IsTimeFor measures its intervals
 * on the timesheet's played time, and the quest queries read the current mode's records afresh on
 * each call.
 */
#include "drive/autoplay/Player.h"

#include "drive/Session.h"
#include "game/quests/QuestSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/QuestData.h"

namespace Drive {

Player::Player(Session& played) : session(played), hand(played), timesheet(played), dice(played.Seed() * 7919 + 23) {}

// A name not seen before is due at once. A true result also restarts the interval, so ask only
// when ready to act.
bool Player::IsTimeFor(std::string_view chore, double interval) {
    const auto last = lastDone.find(chore);
    if (last != lastDone.end() && timesheet.Played() - last->second < interval)
        return false;
    lastDone[chore] = timesheet.Played();
    return true;
}

std::vector<const Kestovan::StageQuestData*> OpenQuests() {
    std::vector<const Kestovan::StageQuestData*> quests;
    for (const int order : CurMode().QuestActiveOrders)
        if (const auto row = QuestSystem::Row(order);
            row && QuestSystem::Record(order)->QvProperty.Get() < row->quest_value)
            quests.push_back(&*row);
    return quests;
}

bool HasOpenQuest(int kind) {
    return std::ranges::count(OpenQuests(), kind, &Kestovan::StageQuestData::quest_type) > 0;
}

} // namespace Drive
