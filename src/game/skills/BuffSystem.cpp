/*
 * Keeps the list of buffs in force and works out a facility's bonuses from it. `Create` subscribes
 * to the manager in each seat and to the boost flag; a change of manager runs `Vacate` and then
 * `Occupy`, which reach the list through `RemoveBuff` and `AddBuff`. A buff is looked up by row,
 * target and caster together, so a removal must name the three it was stored with. The getters
 * walk the list at each call and cache nothing.
 */
#include "game/skills/BuffSystem.h"

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/core/TimeSystem.h"
#include "game/managers/ManagerUtility.h"
#include "game/skills/BoostSystem.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/EventData.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"
#include "game/userdata/records/UserDataMode.h"

namespace {

using Kestovan::Tables;

// Divides a row's `buff_value`, so 1500 becomes 1.5; a `FacilityUpgradePriceDecrease` buff keeps
// the undivided number.
constexpr float PerMille = 1000;
constexpr int64_t Endless = 0;
constexpr int SeatsPerFacility = 3;

} // namespace

BuffSystem::BuffInfo::BuffInfo(int buffIdx, BuffSystem::BuffType buffType, BuffTarget target, int tidx, float value,
                               bool infinity, DateTime endTime)
    : BuffIdx(buffIdx),
      BuffType(buffType),
      TargetType(target),
      TargetIdx(tidx),
      Value(value),
      Infinity(infinity),
      EndTime(endTime) {}

void BuffSystem::Create() {
    // The old subscriptions must end before the seats are cleared, because their callbacks hold
    // references to those seats.
    watches.Renew();
    seats.clear();
    // Emptied before the subscriptions below, which report the current value at once and so put
    // the first buffs on.
    BuffList.Clear();

    const GameRoot& root = GameRoot::Instance();
    const IUserDataMode& records = CurMode();
    for (const auto& [idx, facility] : records.StageData->FacilityState)
        WatchSeats(*facility, facility->FacilityIndex);
    // The roulette's facility data lies outside `FacilityState`, so its seats are watched
    // separately, under an index of their own.
    if (root.CurGameType() == GameType::Event)
        WatchSeats(*records.EventData->RouletteData->facilityData, Config::RouletteIdx);

    // The boost's buff is put on without an end, since `BoostSystem` does the timing.
    root.BoostSystem->IsBoost.Subscribe(watches, [this](bool isBoost) {
        if (isBoost)
            AddBuff(Config::BoostBuffIdx, Endless);
        else
            RemoveBuff(Config::BoostBuffIdx);
    });
}

void BuffSystem::WatchSeats(FacilityData& facility, int facilityIdx) {
    for (int number = 0; number < SeatsPerFacility; ++number) {
        // The callback below keeps a reference to this seat. It stays valid as more seats are
        // added because `seats` is a `std::list`; a vector could move its elements.
        Seat& seat = seats.emplace_back();
        seat.facilityIdx = facilityIdx;
        facility.ManagerProperty(number).Subscribe(watches, [this, &seat](int managerIdx) {
            Vacate(seat);
            Occupy(seat, managerIdx);
        });
    }
}

// Works from the manager still noted in the seat, so it has to run before `Occupy` overwrites that
// index.
void BuffSystem::Vacate(Seat& seat) {
    // Stopped even if the manager has no row. Left running, the old manager's next level change
    // would put its buff back.
    seat.levelWatch.Renew();
    const auto manager = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(seat.managerIdx);
    if (!manager)
        return;
    RemoveBuff(manager->skill_buff_idx, seat.facilityIdx, seat.managerIdx);
    RemoveBuff(manager->buff_idx, seat.facilityIdx, seat.managerIdx);
}

void BuffSystem::Occupy(Seat& seat, int managerIdx) {
    seat.managerIdx = managerIdx;
    const auto manager = Tables::GetTable<Kestovan::ManagerBasic>()->GetData(managerIdx);
    if (!manager)
        return;

    const int facilityIdx = seat.facilityIdx;
    // The skill buff is for a manager seated at its own facility, and not for the roulette. The
    // strength of 0 is read only if the row is of type `Manager`.
    if (facilityIdx == manager->facility_idx && facilityIdx != Config::RouletteIdx)
        AddBuff(manager->skill_buff_idx, Endless, 0, facilityIdx, managerIdx);

    const int buffIdx = manager->buff_idx;
    const auto add = [=, this] {
        // The bonus on its own facility is left out here, being a buff of its own.
        const float speed = ProjectUtility::GetManagerBuffValue(managerIdx, false, Nobody);
        AddBuff(buffIdx, Endless, speed, facilityIdx, managerIdx);
    };
    // Captures copies, since the level watch runs this long after `Occupy` has returned.
    const auto renew = [=, this] {
        // `AddBuff` leaves an endless buff that is already listed as it is, so the new strength
        // takes hold only if the old entry goes first.
        RemoveBuff(buffIdx, facilityIdx, managerIdx);
        add();
    };
    add();
    // An owned manager's buff follows its level, which is heard at once as well: whoever watches the list sees the buff
    // put on, then taken off and put on again.
    if (const auto owned = CurMode().FindManager(managerIdx))
        owned->ManagerLvProperty.Subscribe(seat.levelWatch, [renew](int) { renew(); });
}

void BuffSystem::UpdateOneSeconds() {
    const DateTime now = TimeSystem::GetCurTime();
    std::vector<Shared<BuffInfo>> expired;
    for (const Shared<BuffInfo>& buff : BuffList.ToVector()) {
        if (buff->Infinity)
            continue;
        buff->RemainTime.Set((buff->EndTime - now).WholeSeconds());
        // With 0 seconds left a buff is still in force; it goes at -1 or below. Expired ones are
        // gathered here and removed after the loop.
        if (buff->RemainTime.Get() < 0)
            expired.push_back(buff);
    }
    for (const Shared<BuffInfo>& buff : expired)
        BuffList.Remove(buff);
}

void BuffSystem::AddBuff(int buffIdx, int64_t endtime, float multiValue, int targetIdx, int casterIdx) {
    const auto row = Tables::GetTable<Kestovan::Buff>()->GetData(buffIdx);
    if (!row)
        return;

    const bool infinity = endtime == Endless;
    const DateTime end = infinity ? DateTime() : TimeSystem::GetCurTime().AddSeconds(static_cast<double>(endtime));
    // A repeated call adds no second entry. At most the end time moves; the strength and the
    // `Infinity` flag stay as they were first set.
    if (const auto existing = FindBuff(buffIdx, targetIdx, casterIdx)) {
        if (!infinity)
            existing->SetEndTime(end);
        return;
    }

    const auto type = static_cast<BuffType>(row->buff_type);
    const auto strength = static_cast<float>(row->buff_value);
    const auto buff = std::make_shared<BuffInfo>(buffIdx, type, static_cast<BuffTarget>(row->target_type), targetIdx,
                                                 strength / PerMille, infinity, end);
    switch (type) {
    case BuffType::FacilityObjectValue: break;
    // The strength comes from the caller instead of the row. Falling through records the caster,
    // which lets two managers hold the same row on one facility side by side.
    case BuffType::Manager: buff->Value = multiValue; [[fallthrough]];
    case BuffType::ProductSpeed: buff->SetCasterIdx(casterIdx); break;
    case BuffType::Boost:
    // These take their target from the row, whatever the caller passed.
    case BuffType::StorageIncrease: buff->TargetIdx = row->target_idx; break;
    case BuffType::FacilityUpgradePriceDecrease: buff->Value = strength; break;
    // `None`, or a number that the enum lacks, ends here, and the new buff is discarded before it
    // reaches the list.
    default: return;
    }
    BuffList.Add(buff);
}

void BuffSystem::RemoveBuff(int buffIdx, int targetIdx, int casterIdx) {
    if (const auto buff = FindBuff(buffIdx, targetIdx, casterIdx))
        BuffList.Remove(buff);
}

Shared<BuffSystem::BuffInfo> BuffSystem::FindBuff(int buffIdx, int targetIdx, int casterIdx) const {
    return BuffList.Find([=](const Shared<BuffInfo>& buff) {
        return buff->BuffIdx == buffIdx && buff->TargetIdx == targetIdx && buff->CasterIdx == casterIdx;
    });
}

bool BuffSystem::HasBuff(int buffIdx, int targetIdx) const {
    return std::ranges::any_of(BuffList, [=](const Shared<BuffInfo>& buff) {
        return buff->BuffIdx == buffIdx && buff->TargetIdx == targetIdx;
    });
}

// Each factor is 1 when nothing matches, so a missing bonus leaves the product alone: a boost of 2
// and an own bonus of 1.5, with none for all facilities, give 3.
float BuffSystem::GetValueByFacilityIdx(int facilityIdx) const {
    return GetValue(BuffType::Boost, BuffTarget::FacilityAll, Nobody) *
           GetValue(BuffType::FacilityObjectValue, BuffTarget::Facility, facilityIdx) *
           GetValue(BuffType::FacilityObjectValue, BuffTarget::FacilityAll, Nobody);
}

// Both parts are sums that start at 0: managers worth 0.2 and 0.3 and a speed buff of 0.5 give 1,
// which halves the production time.
float BuffSystem::GetSpeedValueByFacilityIdx(int facilityIdx) const {
    return GetValue(BuffType::Manager, BuffTarget::Facility, facilityIdx) +
           GetValue(BuffType::ProductSpeed, BuffTarget::Facility, facilityIdx);
}

float BuffSystem::GetValueByBuffType(BuffType type, int targetIdx, bool allInfluence) const {
    float result = 0;
    for (const Shared<BuffInfo>& buff : BuffList) {
        if (buff->BuffType != type || (!allInfluence && buff->TargetIdx != targetIdx))
            continue;
        // The 0 that stands for no match would wipe out a product, so the first factor starts from
        // 1: 1.5 and then 2 give 3.
        if (IsMultiple(type))
            result = (result == 0 ? 1 : result) * buff->Value;
        else
            result += buff->Value;
    }
    return result;
}

// Starts from the neutral value, so no match gives 1 for a product and 0 for a sum, unlike
// `GetValueByBuffType`. The kind of target has to match as well as its index.
float BuffSystem::GetValue(BuffType type, BuffTarget target, int targetIdx) const {
    const bool multiplies = IsMultiple(type);
    float result = multiplies ? 1 : 0;
    for (const Shared<BuffInfo>& buff : BuffList)
        if (buff->BuffType == type && buff->TargetType == target && buff->TargetIdx == targetIdx)
            result = multiplies ? result * buff->Value : result + buff->Value;
    return result;
}
