/*
 * Keeps quest progress twice: as decimal text in the stored field and as a number in the mirror.
 * `Create` parses the text, and later changes of the mirror write it back; of the two mirrors,
 * just the received flag requests a save.
 */
#include "game/userdata/records/QuestData.h"
#include "engine/base/BigInt.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

QuestData::QuestData(int order, std::string value, bool recevied)
    : QuestOrder(order), QuestValue(std::move(value)), ReceviedReward(recevied) {
    Create();
}

void QuestData::Create() {
    bindings.Renew();
    // `value()` throws when the text does not parse, so `Create` stops before it binds anything.
    QvProperty.Set(BigInt::Parse(QuestValue).value());
    QvProperty.OnChange(bindings, [this](const BigInt&) { QuestValue = QvProperty.Get().ToString(); });
    Bind(ReceviedProperty, ReceviedReward, [this] { Save(); });
}

Shared<IReadOnlyData> QuestData::Clone() const {
    return std::make_shared<QuestData>(QuestOrder, QuestValue, ReceviedReward);
}

void QuestData::Save() {
    RequestSave();
}

Shared<IReadOnlyData> EventQuestData::Clone() const {
    return std::make_shared<EventQuestData>(QuestOrder, QuestValue, ReceviedReward);
}
