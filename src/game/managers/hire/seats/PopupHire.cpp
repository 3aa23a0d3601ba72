/*
 * Pairs the current mode's saved seats with the widgets by index; more records than widgets make
 * `at` throw, while surplus widgets stay untouched.
 */
#include "game/managers/hire/seats/PopupHire.h"

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/HireCardData.h"

REGISTER_COMPONENT(PopupHire)

void PopupHire::Init() const {
    const auto& records = CurMode().HireCardDatas->HireCardDataList;
    for (int seat = 0; seat < Count(records); ++seat)
        seats.at(seat)->Set(*records[seat], seat);
}
