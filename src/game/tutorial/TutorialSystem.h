#pragma once

// A tutorial is a map: a template whose steps run one after another over a lock that keeps real taps from the game.
// Features start one by its key. It counts as cleared from the moment it starts, so one that is cut short is not
// offered again, and a map must leave a playable game after every step. docs/tutorials.md says how to write one.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

#include <string>
#include <string_view>
#include <vector>

class Node;
class TutorialRegister;
enum class TutorialIdent;

/// Runs the tutorials, one at a time, and finds what their steps point at.
class TutorialSystem : public Mortal {
public:
    // Saves and tables hold these keys, so they never change. The spare ones belong to no feature: only the table
    // of opened features, or the cheat window, starts one.
    static constexpr const char* Tutorial_FirstStage = "1";
    static constexpr const char* Tutorial_Seating = "2";
    static constexpr const char* Tutorial_Spare_3 = "3";
    static constexpr const char* Tutorial_ManagerUpgrade = "4";
    static constexpr const char* Tutorial_Spare_5 = "5";
    static constexpr const char* Tutorial_Fever = "6";
    static constexpr const char* Tutorial_Hire = "7";
    static constexpr const char* Tutorial_Exchange = "8";
    static constexpr const char* Tutorial_EventOpen = "9";
    static constexpr const char* Tutorial_EventStage = "10";
    static constexpr const char* Tutorial_Spare_99 = "99";
    static constexpr const char* Tutorial_OutGame_1 = "60";
    static constexpr const char* Tutorial_Tower_1 = "61";
    static constexpr const char* Tutorial_Tower_2 = "62";
    static constexpr const char* Tutorial_Tower_3 = "63";
    static constexpr const char* Tutorial_Tower_4 = "64";
    static constexpr const char* Tutorial_Tower_5 = "65";
    static constexpr const char* Tutorial_Tower_6 = "66";

    struct Map {
        std::string id;
        Ref<Node> inst;
    };

    TutorialSystem();

    /// Loads every map there is into `scenarioMap`, hidden. Running a tutorial does not need it.
    void Init();

    /// Records the tutorial and loads its map, unless it is recorded already.
    void StartTutorial(const std::string& key);
    /// Drops the running map and starts the next.
    void EndTuto();

    /// Whether the tutorial of that key runs; with no key, whether any does. A map that is still loading does not.
    bool IsActive(std::string_view compareKey = {}) const;
    /// It was started or marked as done.
    bool IsClearTuto(const std::string& key) const;
    /// Records a tutorial as done without running it.
    void TutoClear(const std::string& key);
    /// Lets it start again.
    void InitTuto(const std::string& key);

    /// The first registration of an id holds.
    void AddRegister(TutorialIdent index, const Ref<TutorialRegister>& target);
    Ref<TutorialRegister> GetRegister(TutorialIdent index) const { return registerDic.ValueOr(index); }
    void ClearRegisiter() { registerDic.Clear(); }

    /// Such a target is one of many, or comes and goes, so it is looked up by `GetTarget` and never registered.
    static bool IsDynamaicTarget(TutorialIdent id);
    static Ref<Node> GetTarget(TutorialIdent id, int targetIdx = -1, int targetSubIdx = -1);
    /// The target of either kind, or nothing.
    Ref<Node> FindTarget(TutorialIdent id, int targetIdx = -1, int targetSubIdx = -1) const;

    /// Set it before starting a tutorial. It runs once: when that has ended, or at once when there is nothing to run.
    Callback<> OnActiveTutoEnd;
    /// The key last started; empty after a map has ended.
    std::string ActiveTutorialKey;
    /// The first runs, and the others wait.
    std::vector<Ref<Node>> Active_ScenarioMap;
    std::vector<Map> scenarioMap;
    /// The template of each key.
    OrderedMap<std::string, std::string> LoadMapData;

private:
    void StartFirstMap();

    OrderedMap<TutorialIdent, Ref<TutorialRegister>> registerDic;
};

/// The root's tutorial system.
TutorialSystem& Tutorials();
