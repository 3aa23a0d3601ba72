/*
 * Binds a manager's level and spare cards to their mirrors, so that `Clone`, which reads the plain
 * fields, sees every change made through a mirror.
 */
#include "game/userdata/records/ManagerData.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

ManagerData::ManagerData(int idx, int cnt, int lv) : ManagerIdx(idx), ManagerCount(cnt), ManagerLv(lv) {
    ManagerData::Create();
}

void ManagerData::Create() {
    bindings.Renew();
    Bind(ManagerLvProperty, ManagerLv);
    Bind(ManagerCntProperty, ManagerCount);
}

Shared<IReadOnlyData> ManagerData::Clone() const {
    return std::make_shared<ManagerData>(ManagerIdx, ManagerCount, ManagerLv);
}

void ManagerData::EarnManagerCard(int cnt) {
    // With 5 spare cards, a count of -2 leaves 3. The sum is widened first, so it cannot overflow
    // int.
    ManagerCntProperty.Set(Saturate(int64_t{ManagerCntProperty.Get()} + cnt));
}
