#pragma once

#include "engine/assets/ObjectPool.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/stage/InGameMode.h"

// A stage is a stack of floors that grows downward. The start facility sends Lumpets down the main path; each earns
// the value of every open work facility in one of its slots, and drops the sum at the exit, whose crane carries it to
// the purse. `InGameTycoon` owns the walkers and `InGameStage` the floors. Lengths are world units; a place on a path
// is a ratio from 0 to 1 or the index of a vertex. A floor's *order* is its number less one.

class IUserDataMode;
class InGameLumpet;
class InGameRich;
class InGameStage;

/// Runs a main or event stage: opens its bars, builds its floors and keeps its walkers.
class InGameTycoon : public InGameMode {
public:
    /// The running one, or nothing.
    static Ref<InGameTycoon> Current();

    void Load() override;
    void UnLoad() override;

    void RefreshMaxLumpetCnt();
    void CalculateGameSpeed();
    /// Sends that Lumpet out of the start facility, unless the stage is full. Until the floors stand and the saved
    /// walkers are back it sends nobody, for a walker needs the exit to head for.
    void CreateProduct(int lumpetIdx);
    /// Sends one more rich visitor.
    void CallOzrik();
    /// Replaces the record set's snapshots by the walkers, even by none. Until the saved ones are back on the stage it
    /// changes nothing and answers false.
    bool GetLumpetSaveDatas();
    void OpenFirstFacility();
    /// The visible walkers whose *squared* distance from `position` is below `range`.
    std::vector<Ref<InGameLumpet>> NearRangeObjectCheck(Vec2 position, float range) const;
    Ref<InGameLumpet> GetActiveProduct(int index) const;
    /// The stage has no fever pickups to show.
    void CreateDust(bool /*random*/, float /*x*/, float /*y*/) {}

    /// The floors stand and the saved walkers are back.
    bool IsReady() const { return init && restored; }
    /// Oldest first.
    const std::vector<Ref<InGameLumpet>>& ActiveProducts() const { return activeObjs; }

    Ref<InGameStage> curInGameStage;
    /// The panels buy as many levels as they can.
    Reactive<bool> MaxMode;
    /// Multiplies every production time.
    Reactive<float> GameSpeedMultiValue{1};
    Reactive<int> MaxLumpetCnt;
    Reactive<int> CurLumpetCnt;

private:
    void LoadUI() override;
    void RestoreLumpets();
    void FinishRestore();
    void Enlist(const Ref<InGameLumpet>& unit);
    void Deliver(InGameLumpet& unit) const;

    Ref<Node> ProductRoot;
    AssetKey ProductRef;
    AssetKey ProductRichRef;
    TEMPLATE_FIELDS(ProductRoot, ProductRef, ProductRichRef)

    ObjectPool<InGameLumpet> objectPool;
    std::vector<Ref<InGameLumpet>> activeObjs;
    std::vector<Ref<InGameRich>> activeOzrikObjs;
    /// The set that the stage was built from. A cloud restore replaces the current one while the stage still runs.
    Shared<IUserDataMode> records;
    /// The pool has had its first fill.
    bool init = false;
    bool restored = false;
    /// From `Load` to `UnLoad`.
    Lifetime loaded;
};
