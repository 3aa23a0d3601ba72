#include "game/userdata/records/EventData.h"

#include "game/services/KsAnalyticsProp.h"
#include "game/tables/EventTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"

void EventData::SetEventIdx(int idx) {
    EventIdx = idx;
    QuestValue.Set(0);
    QuestLevel.Set(0);
    ReceiveLevelProperty.Set(0);
    PremiumReceiveLevelProperty.Set(0);
}

void EventData::ReceiveEventReward() {
    ReceiveLevelProperty.Add(1);
}

void EventData::ReceivePremiumEventReward() {
    PremiumReceiveLevelProperty.Add(1);
}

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
