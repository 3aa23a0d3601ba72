#pragma once

// The island is where the player comes home to between stages. Its rules (this folder) run for the whole game, so
// monuments produce and the supply ship's wait runs down while a stage is played. What stands on it (scene/) and its
// popups and bubbles (screens/) exist only during a visit. All of its records are in the main record set.

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/island/MonumentAd.h"
#include "game/island/MonumentManager.h"
#include "game/lumpets/LumpetInventoryManager.h"
#include "game/services/OneLinkData.h"

class OutGameIsland;
class OutGameMonument;
class OutGamePlayer;

/// Runs the island's rules, and takes the player to the island and off it.
class OutGameSystem : public Mortal {
public:
    /// After every load of the player's progress.
    void Init();
    /// Every frame, in every game type.
    void Update();

    /// Leaves the stage and loads the island; `callback` runs once it stands.
    void ChangeOutGame(const Callback<>& callback = {});
    void SceneInit();
    void Unload();

    /// Some monument, or the house, has stopped at its cap.
    bool CheckMonumentRewardValueMax() const;
    bool CheckCeoHouseUpgrade() const;
    /// Chooses the newest monument that can be upgraded, for the bottom bar to offer.
    void CheckUpgrade();
    /// Buys a level of that one.
    void Upgrade();
    /// 0 before any was chosen.
    int GetMonumentTargetUpgradeIdx() const { return targetModel ? targetModel->id : 0; }
    void GetAllMonumentReward();
    void DestroySayBalloon();

    /// For callers that expect the scene to be there: when nothing is registered they warn, and look for it.
    Ref<OutGameIsland> Island();
    Ref<OutGamePlayer> Player();
    /// What stands on the island for that monument; nothing while the player is elsewhere.
    Ref<OutGameMonument> FindMonumentObject(int id) const;

    LumpetInventoryManager lumpetInventoryManager;
    MonumentManager monumentManager;
    MonumentAd monumentAd;
    /// Set by the scene's objects as they are created.
    Ref<OutGameIsland> island;
    Ref<OutGamePlayer> player;
    /// The supply ship has come. It waits until its load is taken.
    Reactive<bool> supplyOn;

private:
    void OpenPrologueOnFirstLaunch();
    void CheckOneLinkReward();
    void AnnounceEvents();
    void UpdateOneSecond();
    bool IsSupplyDue() const;

    Lifetime disposables;
    /// Seconds between two supplies.
    int supplyInterval = 0;
    /// The banners for our other games.
    std::vector<OneLinkData> _OneLinkData; // NOLINT(bugprone-reserved-identifier): a member, so it clashes with nothing
    float deltaTime = 0;
    Ref<MonumentModel> targetModel;
};
