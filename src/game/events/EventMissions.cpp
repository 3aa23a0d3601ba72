// The mission claim reads the tables and saves, which the records themselves stay clear of: the save file's fuzzer
// builds the records alone.
#include "game/services/KsAnalyticsProp.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"

void EventData::ClearEventQuest() {
    Maybe<const Kestovan::EventMissionData> mission;
    if (const auto date = Kestovan::Tables::GetTable<Kestovan::EventDate>()->GetData(EventIdx))
        mission = Kestovan::Tables::GetTable<Kestovan::EventMission>()->GetData(date->stage_idx, QuestLevel.Get() + 1);
    if (mission && QuestValue.Get() >= mission->value) {
        QuestLevel.Add(1);
        QuestValue.Set(QuestValue.Get() - mission->value);
        Track("m_season_mission", {{"season", EventIdx}, {"level", QuestLevel.Get()}});
    }
    UserData().Save();
}
