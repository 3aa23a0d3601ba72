/*
 * Binds a Lumpet's level and spare cards to their mirrors; the count is changed through its
 * mirror, and the field follows.
 */
#include "game/userdata/records/LumpetData.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

LumpetData::LumpetData(int idx, int cnt, int lv) : LumpetIdx(idx), LumpetCount(cnt), LumpetLv(lv) {
    LumpetData::Create();
}

void LumpetData::Create() {
    bindings.Renew();
    Bind(LumpetLvProperty, LumpetLv);
    Bind(LumpetCntProperty, LumpetCount);
}

Shared<IReadOnlyData> LumpetData::Clone() const {
    return std::make_shared<LumpetData>(LumpetIdx, LumpetCount, LumpetLv);
}

void LumpetData::EarnLumpetCard(int cnt) {
    // Added in 64 bits, so that 2147483647 + 1 does not overflow before `Saturate` brings it back
    // to int.
    LumpetCntProperty.Set(Saturate(int64_t{LumpetCntProperty.Get()} + cnt));
}
