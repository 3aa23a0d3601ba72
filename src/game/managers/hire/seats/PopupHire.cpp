#include "game/managers/hire/seats/PopupHire.h"

#include "game/core/GameRoot.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupHire)

void PopupHire::Init() const {
    const auto& records = GameRoot::Instance().UserData->CurMode->HireCardDatas->HireCardDataList;
    for (int seat = 0; seat < Count(records); ++seat)
        seats.at(seat)->Set(*records[seat], seat);
}
