#pragma once

// A tower battle: one boss, four units and the stage's clear time. `Init` sets a battle up and spends its ticket, a
// 3-2-1 countdown starts it, and from then on every tap deals the units' combined damage to the boss while their
// skills run one at a time through the action queue. The battle ends in a win at the boss's 0 hit points, or in a
// loss when the time runs out; the first loss on time offers one retry. The same mode object fights battle after
// battle until the player leaves for the island.
//
// The battle keeps a clock of its own (`GetDeltaTime`): it stands still in the countdown, the pause, the retry offer
// and after the end, and the units' cooldowns and the boss's skills run on it.

#include "engine/assets/ObjectPool.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/reactive/Reactive.h"
#include "engine/reactive/Signal.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/tables/Table.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/MiniGameMode.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

class ClickCallback;
class HudTowerTop;
class MiniGameBoss;
class MiniGameLumpet;
class MiniGameLumpetMannequin;
class PopupTowerCountDown;
class TowerDamage;

/// The taps of one battle. Completing it drops its listeners and every later tap.
class TowerTapStream {
public:
    void Push(Vec2 point) const;
    void Subscribe(Callback<Vec2> listener) const;
    void Complete();
    /// A new, empty stream.
    void Restart();
    bool IsCompleted() const { return completed; }

private:
    Signal<Vec2> taps;
    Lifetime listeners;
    bool completed = true;
};

class MiniGameTower : public MiniGameMode {
public:
    enum class TowerState { Idle = -1, Ready = 0, Playing = 1, Pause = 2, End = 3 };
    using TowerConditionType = Kestovan::TowerConditionType;
    /// How a stage was cleared, for the clear event.
    enum class TowerClearType { Normal = 1, InstantClear = 2 };

    MiniGameTower();
    ~MiniGameTower() override;

    void Load() override;

    /// Sets up and starts a battle of `stage` with the units of `units`, in slot order, and spends its ticket.
    void Init(const Kestovan::TowerStageData& stage, const std::vector<int>& units);
    /// The same stage with the same units, for another ticket.
    void Replay();
    /// Starts the countdown: the first battle's lesson does it once it has shown the battle.
    void TutorialGameStart();
    void Pause();
    void Resume();
    /// A tap on the battle, in screen pixels.
    void OnClick(Vec2 touchPosition);
    /// One tap's damage to the boss.
    void Damage();
    /// `per` percent of the boss's full hit points, shield or not.
    void Damage(int per);
    /// The units' combined damage of one tap.
    BigInt GetDamage() const;
    void AddGameTime(float addTime);
    void AddActionQueue(Callback<> newAction);
    void UnlockActionQueue() { queueLock = false; }
    /// The units that a skill of `caster` falls on; a new list each time.
    std::vector<Ref<MiniGameLumpet>> GetTargetList(const Ref<MiniGameLumpet>& caster,
                                                   Kestovan::TowerSkillTarget targetType, bool addCaster) const;
    const std::vector<Ref<MiniGameLumpet>>& GetTowerLumpetList() const { return slotLumpet; }
    /// The first skill figure of unit `idx`, or empty.
    Ref<MiniGameLumpetMannequin> GetMannequin(int idx) const;
    /// The boss's full hit points.
    BigInt GetBossHp() const;

    /// Ends the battle: a win, a loss on time (the first one offers the retry), or giving up. Nothing once it has
    /// ended.
    void EndGame(bool isWin, bool isGiveUp);
    /// The retry offer was taken: paid for (`_rewardRetry`, with more damage to each tap) or by an advert.
    void RewardRetry(bool _rewardRetry);
    void TowerEnd(bool isWin, bool isGiveUp);
    void TowerWin();
    void TowerDefeat(bool isGiveUp);
    bool CheckCondition(TowerConditionType conditionType, int conditionValue) const;
    /// The shop has offered tower packages for this defeat.
    void SetAssignPackage();
    /// Opens the package offer that a defeat has assigned, once.
    void CheckAssignPackage();
    /// Shows the boss's pile of `step` and the units' pile opposite it.
    void ChangeBgMoney(int step);

    /// Spends one ticket; the ticket clock starts when the stock was full. A battle and an instant clear both spend so.
    static void ConsumeTicket();
    /// The templates of the background animations, by floor and group.
    static constexpr std::string_view bgAnimKey = "MiniGame/TowerBGAnimation/TowerBg_Boss{:02}_{:02}";
    /// The template of a stage's background animation `group`, of floor `floor`.
    static std::string BgAnimKey(int floor, int group);

    const Reactive<TowerState>& State() const { return state; }
    const Reactive<float>& GameTime() const { return gameTime; }
    const Reactive<float>& GameTimeAmount() const { return gameTimeAmount; }
    const Kestovan::TowerStageData& StageData() const { return stageData; }
    const std::vector<int>& SelectLumpet() const { return selectLumpet; }
    bool FirstTime() const { return firstTime; }
    bool IsPerfect() const { return isPerfect; }
    void SetPerfect(bool value) { isPerfect = value; }
    const TowerTapStream& Clicker() const { return clicker; }
    bool Retry() const { return retry; }
    bool RewardRetried() const { return rewardRetry; }
    bool ShowAssignPackage() const { return showAssignPackage; }
    bool QueueLock() const { return queueLock; }
    int QueueCount() const { return static_cast<int>(actionQueue.size()); }
    bool CountDownStarted() const { return countDownStarted; }
    const Ref<MiniGameBoss>& Boss() const { return boss; }
    const std::vector<Ref<Node>>& BgAnimationList() const { return bgAnimationList; }
    const std::vector<Ref<Node>>& BoosMoneyBgList() const { return boosMoneyBgList; }
    const std::vector<Ref<Node>>& LumpetMoneyBgList() const { return lumpetMoneyBgList; }
    int ActiveTextCount() const { return static_cast<int>(activeTextList.size()); }

    /// The lobby's top bar, where flying rewards land; it writes itself here whenever it shows.
    static Ref<HudTowerTop> curHudTop;

    /// The field has four units with their poses, three places for the background and as many money piles a side.
    void Check() const override;

private:
    void Update() override;
    void OnDestroy() override;

    /// Starts the countdown, once for each `Init`.
    void StartCountDown();
    Routine CountDown();
    void PlayClickEffect(Vec2 point);
    void ShowDamage(const BigInt& damage);
    void DeQueueAction();
    void CreateBgAnimations();
    /// Stops the background's motion where it is, or lets it go on.
    void HoldBgAnimations(bool hold) const;
    void Refresh();
    void Clear();
    /// Opens the end banner.
    void OpenEndGame(bool isWin, bool isRetry);

    Reactive<TowerState> state{TowerState::Idle};
    Ref<SpriteRenderer> bg;
    std::vector<Ref<Node>> bgAnimationHolder;
    std::vector<Ref<Node>> bgAnimationList;
    std::vector<Ref<Node>> boosMoneyBgList;
    std::vector<Ref<Node>> lumpetMoneyBgList;
    Ref<MiniGameBoss> boss;
    std::vector<Ref<MiniGameLumpet>> slotLumpet;
    std::vector<Ref<MiniGameLumpetMannequin>> skillLumpet;
    AssetKey damageTextAsset;
    /// The battle's field, whose taps are the battle's.
    Ref<ClickCallback> tapArea;
    ObjectPool<TowerDamage> damageTextPool;
    std::vector<Ref<TowerDamage>> activeTextList;
    Reactive<float> gameTime{0.0f};
    Reactive<float> gameTimeAmount{1.0f};
    Kestovan::TowerStageData stageData;
    std::vector<int> selectLumpet;
    bool firstTime = false;
    bool isPerfect = false;
    std::deque<Callback<>> actionQueue;
    bool showAssignPackage = false;
    bool retry = false;
    bool rewardRetry = false;
    int rewardRetryPowerUp = 0;
    bool queueLock = false;
    TowerTapStream clicker;

    /// The countdown of this `Init` has begun; it begins once however it is asked for.
    bool countDownStarted = false;
    Ref<PopupTowerCountDown> countDown;
    /// One battle's loads, waits and countdown; each `Init` renews it. A lesson that ends after its battle finds the
    /// battle no longer `Ready` and starts nothing.
    Lifetime battle;
    /// The background animations' loads.
    Lifetime bgLoads;
};
