#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/ReactiveList.h"

#include <list>

// A buff changes a facility's value, speed or upgrade price. Seated managers and the boost are watched from here;
// skills and sets of managers add their own. The list is never saved: `Create` rebuilds it from the player's records.

class FacilityData;

/// Keeps the buffs in force.
class BuffSystem : public Mortal {
public:
    /// The values of both are those of the `Buff` table.
    enum class BuffType {
        None,
        FacilityObjectValue,
        Manager,
        Boost,
        FacilityUpgradePriceDecrease,
        ProductSpeed,
        StorageIncrease
    };
    enum class BuffTarget { None, Facility, FacilityAll, ProductSpeedAll };

    /// As a target or a caster: nobody in particular.
    static constexpr int Nobody = -1;

    /// One buff in force.
    struct BuffInfo {
        BuffInfo(int buffIdx, BuffSystem::BuffType buffType, BuffTarget target, int tidx, float value, bool infinity,
                 DateTime endTime);

        void SetEndTime(DateTime time) { EndTime = time; }
        void SetCasterIdx(int idx) { CasterIdx = idx; }

        int BuffIdx;
        BuffSystem::BuffType BuffType;
        BuffTarget TargetType;
        /// A facility.
        int TargetIdx;
        /// A manager.
        int CasterIdx = Nobody;
        float Value;
        /// It stays until it is removed.
        bool Infinity;
        DateTime EndTime;
        /// Whole seconds, as of the last tick.
        Reactive<int> RemainTime;
    };

    /// Whether buffs of that type multiply each other; the rest add up.
    static bool IsMultiple(BuffType type) { return type == BuffType::FacilityObjectValue || type == BuffType::Boost; }

    /// Drops every buff, and starts watching the seats of the current stage and the boost.
    void Create();
    void UpdateOneSeconds();

    /// `endtime` is a duration in seconds, 0 for no end; a buff that is there already only has it renewed.
    /// `multiValue` is the strength of a `Manager` buff.
    void AddBuff(int buffIdx, int64_t endtime, float multiValue = 1, int targetIdx = Nobody, int casterIdx = Nobody);
    void RemoveBuff(int buffIdx, int targetIdx = Nobody, int casterIdx = Nobody);
    bool HasBuff(int buffIdx, int targetIdx) const;

    /// What the facility's value is multiplied by.
    float GetValueByFacilityIdx(int facilityIdx) const;
    /// Its production time is divided by one plus this.
    float GetSpeedValueByFacilityIdx(int facilityIdx) const;
    float GetValueByRoulette() const { return 1; }
    /// 0 when nothing matches, also for a type that multiplies. `allInfluence` takes every target.
    float GetValueByBuffType(BuffType type, int targetIdx = Nobody, bool allInfluence = false) const;

    /// To be watched; only this class changes it.
    ReactiveList<Shared<BuffInfo>> BuffList;

private:
    /// What is kept about one manager's seat.
    struct Seat {
        int facilityIdx = 0;
        int managerIdx = Nobody;
        Lifetime levelWatch;
    };

    void WatchSeats(FacilityData& facility, int facilityIdx);
    void Vacate(Seat& seat);
    void Occupy(Seat& seat, int managerIdx);
    Shared<BuffInfo> FindBuff(int buffIdx, int targetIdx, int casterIdx) const;
    float GetValue(BuffType type, BuffTarget target, int targetIdx) const;

    std::list<Seat> seats;
    Lifetime watches;
};
