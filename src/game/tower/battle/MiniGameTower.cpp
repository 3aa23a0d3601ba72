/*
 * Runs a tower battle from its countdown to its reward, as states that go from `Ready` to
 * `Playing`, may pass through `Pause`, and stop at `End`. `Init` resets the battle and arms the
 * countdown, which opens the taps. From then on a tap goes through `clicker` to `Damage`, while
 * `Update` runs the clock and starts queued skills. `EndGame` decides whether a lost battle is
 * offered a retry or goes on to `TowerEnd`, which settles it. Waits and screens tied to `battle`
 * are dropped when the next `Init` renews it.
 */
#include "game/tower/battle/MiniGameTower.h"

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/ContentError.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/Camera.h"
#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/HistoryUnlock.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/shop/Offers.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/Tables.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameBoss.h"
#include "game/tower/battle/MiniGameLumpet.h"
#include "game/tower/battle/MiniGameLumpetMannequin.h"
#include "game/tower/battle/PopupToastTowerLumpetSkill.h"
#include "game/tower/battle/PopupTowerCountDown.h"
#include "game/tower/battle/PopupTowerDebuffCut.h"
#include "game/tower/battle/PopupTowerPause.h"
#include "game/tower/battle/TowerDamage.h"
#include "game/tower/battle/TowerSkillCut.h"
#include "game/tower/economy/TowerUtility.h"
#include "game/tower/lobby/PopupTowerEndGame.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/EffectSystem.h"
#include "game/ui/PanAndZoom.h"
#include "game/ui/UISystem.h"
#include "game/ui/widgets/ClickCallback.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/PackageData.h"
#include "game/userdata/records/ShopData.h"
#include "game/userdata/records/TowerData.h"

#include <algorithm>
#include <fmt/format.h>
#include <utility>

REGISTER_COMPONENT(MiniGameTower)

namespace {

constexpr int DamageNumbers = 20;

// A unit without table data is skipped, so only units with a known type count toward a condition.
int CountOfType(const std::vector<Ref<MiniGameLumpet>>& units, int type) {
    return static_cast<int>(std::ranges::count_if(units, [type](const Ref<MiniGameLumpet>& unit) {
        return unit && unit->BasicData() && unit->BasicData()->lumpet_type == type;
    }));
}

} // namespace

Ref<HudTowerTop> MiniGameTower::curHudTop;

// The taps.

void TowerTapStream::Push(Vec2 point) const {
    if (!completed)
        taps.Emit(point);
}

void TowerTapStream::Subscribe(Callback<Vec2> listener) const {
    if (!completed)
        taps.Subscribe(listeners, std::move(listener));
}

// Closing also drops the listeners, so `Restart` begins with none. The countdown subscribes
// `Damage` anew for each battle; a listener kept from the last one would make a single tap hit
// twice.
void TowerTapStream::Complete() {
    completed = true;
    listeners.Renew();
}

void TowerTapStream::Restart() {
    Complete();
    completed = false;
}

// The mode.

MiniGameTower::MiniGameTower() {
    BIND_FIELDS(bg, bgAnimationHolder, boosMoneyBgList, lumpetMoneyBgList, boss, slotLumpet, skillLumpet,
                damageTextAsset, tapArea);
}

MiniGameTower::~MiniGameTower() = default;

void MiniGameTower::Load() {
    if (const Ref<Camera> main = Camera::Main())
        gameCamera = main->GetComponent<PanAndZoom>();
    damageTextPool.Init(damageTextAsset, &boss->GetNode(), DamageNumbers);
    rewardRetryPowerUp = DefineValue("lumpet_tower_add_challeng_power");
    // Connected once for the life of the mode, not per battle. `OnClick` and the stream itself
    // decide whether a tap counts.
    tapArea->OnCallback.Subscribe(this, [this](Vec2 point) { OnClick(point); });
}

// Guards the layout that the rest of the mode counts on: background pieces go to places 0 to 2,
// and `ChangeBgMoney` walks both pile lists with one index, so their lengths must agree.
void MiniGameTower::Check() const {
    if (slotLumpet.size() != 4 || skillLumpet.size() != 4)
        throw ContentError(fmt::format("the tower's battle has {} units and {} skill poses, not four of each",
                                       slotLumpet.size(), skillLumpet.size()));
    if (bgAnimationHolder.size() < 3)
        throw ContentError("the tower's battle has fewer than three places for its background pieces");
    if (boosMoneyBgList.size() != lumpetMoneyBgList.size() || boosMoneyBgList.size() < 6)
        throw ContentError("the tower's battle needs a money pile for each of the steps 0 to 5, on both sides");
}

void MiniGameTower::OnDestroy() {
    Refresh();
    Clear();
    MiniGameMode::OnDestroy();
}

std::string MiniGameTower::BgAnimKey(int floor, int group) {
    // `fmt::runtime` puts off the check of the pattern until this call, where a malformed one
    // throws.
    return fmt::format(fmt::runtime(bgAnimKey), floor, group);
}

void MiniGameTower::Init(const Kestovan::TowerStageData& stage, const std::vector<int>& units) {
    // Comes first, so that a countdown or screen still pending from the last battle cannot act on
    // the new one.
    battle.Renew();
    countDownStarted = false;
    state.Set(TowerState::Ready);

    // Must be set before `Refresh`, which takes the starting time from it.
    stageData = stage;
    selectLumpet = units;
    retry = false;
    rewardRetry = false;
    isPerfect = true;
    Refresh();

    const TowerData& tower = *UserData().towerData;
    // Decided now, because winning adds the stage to `clearStage`. `TowerWin` reads this flag to
    // choose between the first reward and the repeat one.
    firstTime = std::ranges::none_of(tower.clearStage,
                                     [&](const TowerData::TowerStageData& clear) { return clear.idx == stage.idx; });
    bg->color = Config::GetImageColor(stage.bg_color);
    boss->Init(stage.monster_idx, stage.monster_lv, {this, [this](int step) { ChangeBgMoney(step); }});
    clicker.Restart();

    Screens().OpenUI<HudTowerGameTop>(battle, [this](const Ref<HudTowerGameTop>& hud) { hud->Init(boss); });

    for (size_t d = 0; d < slotLumpet.size(); ++d) {
        // Slots 0 and 2 face right, 1 and 3 face left. A slot beyond the chosen units is still set
        // up, with index 0, which replaces what the last battle had there.
        const auto direction = d % 2 == 0 ? MiniGameLumpet::Direction::Right : MiniGameLumpet::Direction::Left;
        const int unit = d < units.size() ? units[d] : 0;
        slotLumpet[d]->Init(unit, direction, stage.monster_idx);
        if (d < skillLumpet.size())
            skillLumpet[d]->Init(unit, direction);
    }

    TutorialSystem& tutorials = *GameRoot::Instance().TutorialSystem;
    if (tutorials.IsClearTuto(TutorialSystem::Tutorial_Tower_3)) {
        ProjectUtility::CheckHistory(HistoryUnLockType::TowerStageEnter, stage.idx, 1,
                                     {battle, [this] { StartCountDown(); }});
    } else {
        // The lesson's step starts the countdown. Should the lesson end without reaching it, as a map that is
        // skipped does, its end starts it instead.
        tutorials.OnActiveTutoEnd = {battle, [this] { StartCountDown(); }};
        // Started only after the end callback is in place, so a lesson that ends at once still
        // leads to the countdown.
        tutorials.StartTutorial(TutorialSystem::Tutorial_Tower_3);
    }

    ConsumeTicket();
    Track("m_tower_lv_enter", {{"floor", stage.stage}, {"level", stage.stage_order}});
    GameRoot::Instance().AchievementSystem->AddProgress(EAchievementType::TowerChallenge, 1);

    // A banner left up by the last battle closes without landing its debuff on this one.
    if (const Ref<PopupTowerDebuffCut> banner = Screens().GetUI<PopupTowerDebuffCut>())
        banner->ForceHide();
}

void MiniGameTower::ConsumeTicket() {
    TowerData& tower = *UserData().towerData;
    // The count before spending is kept for the comparison below. With a full stock of 5, going to
    // 4 starts the clock, while going from 4 to 3 leaves the running one alone.
    const int held = tower.ticketCount.Get();
    tower.ticketCount.Set(held - 1);
    // The clock runs only below a full stock, so it starts when a full stock is broken into.
    if (held == DefineValue("lumpet_tower_ticket_count"))
        tower.lastTicketTime = TimeSystem::GetCurTime();
}

void MiniGameTower::Replay() {
    // Passed on as copies, since `Init` takes references and writes to these same members. A
    // replay goes through the whole of `Init`, so it spends a ticket too.
    const Kestovan::TowerStageData stage = stageData;
    const std::vector<int> units = selectLumpet;
    Init(stage, units);
}

void MiniGameTower::TutorialGameStart() {
    StartCountDown();
}

void MiniGameTower::StartCountDown() {
    // The lesson's step and the lesson's end can both ask for the countdown; only the first
    // request gets through. The state is tested first, so a request outside `Ready` does not use
    // up the flag.
    if (state.Get() != TowerState::Ready || std::exchange(countDownStarted, true))
        return;
    StartRoutine(battle, CountDown());
}

Routine MiniGameTower::CountDown() {
    SoundPlayer& sound = *SoundPlayer::Instance();
    sound.StopBgm();
    sound.PlaySound("effect_tower_start");
    // The popup arrives by callback, perhaps after the first count, which is why each later use
    // tests `countDown`.
    Screens().OpenUI<PopupTowerCountDown>(battle, [this](const Ref<PopupTowerCountDown>& popup) {
        countDown = popup;
        popup->Init(3);
    });
    co_await Wait::Seconds(1);
    // With the second already waited for the 3, the counts 2, 1 and 0 bring the whole countdown to
    // 4 s.
    for (const int count : {2, 1, 0}) {
        if (countDown)
            countDown->Init(count);
        co_await Wait::Seconds(1);
    }
    if (countDown)
        countDown->Hide();

    // Taps and the clock both wait for this state, so nothing can hit the boss or use up time
    // during the countdown.
    state.Set(TowerState::Playing);
    timeScale = 1;
    clicker.Subscribe({this, [this](Vec2) { Damage(); }});
    clicker.Subscribe({this, [this](Vec2 point) { PlayClickEffect(point); }});
    SoundPlayer::Instance()->PlayBGM("bgm_tower_battle");
    CreateBgAnimations();
}

void MiniGameTower::CreateBgAnimations() {
    const auto monster = Kestovan::Tables::GetTable<Kestovan::TowerMonster>()->GetData(stageData.monster_idx);
    // Skips a piece whose asset does not exist, so a floor may come with fewer pieces. Loads are
    // tied to `bgLoads`, which `Refresh` renews to keep late ones out of the next battle.
    const auto place = [this](const std::string& key, size_t holder) {
        if (holder >= bgAnimationHolder.size() || !Assets::Exists(key))
            return;
        Assets::Instantiate(key, bgAnimationHolder[holder], bgLoads,
                            [this](const Ref<Node>& animation) { bgAnimationList.push_back(animation); });
    };
    // A monster of grade 3 gets groups 1 to 3 together, one in each place.
    if (monster && monster->monster_grade == 3) {
        for (int i = 1; i <= 3; ++i)
            place(BgAnimKey(stageData.stage, i), static_cast<size_t>(i - 1));
    } else {
        // Other stages show one group in the middle place, changing every three stages: orders 1
        // to 3 give group 1, and order 4 gives (4 - 1) / 3 + 1 = 2.
        place(BgAnimKey(stageData.stage, (stageData.stage_order - 1) / 3 + 1), 1);
    }
}

void MiniGameTower::Update() {
    if (state.Get() != TowerState::Playing)
        return;
    // The lock holds the queue while a skill plays. Queued skills stay in order and wait for a
    // later frame after it is released.
    if (!queueLock)
        DeQueueAction();
    gameTime.Set(gameTime.Get() - Time::Delta() * timeScale);
    // The share of the stage's time that is left: 15 s of 60 gives 0.25. Time added by
    // `AddGameTime` can lift it above 1.
    gameTimeAmount.Set(gameTime.Get() / static_cast<float>(stageData.stage_clear_time));
    if (gameTime.Get() <= 0)
        EndGame(false, false);
}

void MiniGameTower::AddActionQueue(Callback<> newAction) {
    actionQueue.push_back(std::move(newAction));
}

void MiniGameTower::DeQueueAction() {
    if (state.Get() != TowerState::Playing || actionQueue.empty())
        return;
    // Taken off the queue before it runs, so the action may itself add to the queue or clear it.
    const Callback<> action = std::move(actionQueue.front());
    actionQueue.pop_front();
    // Locked before the call and not after, so that an action which unlocks the queue at once is
    // not overruled.
    queueLock = true;
    action();
}

void MiniGameTower::AddGameTime(float addTime) {
    gameTime.Set(gameTime.Get() + addTime);
}

// Taps and damage.

void MiniGameTower::OnClick(Vec2 touchPosition) {
    if (state.Get() == TowerState::Playing)
        clicker.Push(touchPosition);
}

// One tap's hit. A shielded boss takes nothing and no number is shown.
void MiniGameTower::Damage() {
    if (boss->IsShield())
        return;
    const BigInt damage = GetDamage();
    boss->Hit(damage);
    ShowDamage(damage);
}

// Takes a percentage of the boss's full health, whatever is left of it: 5 with a full health of
// 2000 hits for 100. Unlike a tap, it does not look at the shield.
void MiniGameTower::Damage(int per) {
    const BigInt damage = boss->MaxHp() * BigInt(per) / BigInt(100);
    boss->Hit(damage);
    ShowDamage(damage);
}

BigInt MiniGameTower::GetDamage() const {
    BigInt sum;
    for (const Ref<MiniGameLumpet>& unit : slotLumpet)
        if (unit)
            sum = sum + unit->GetDamage();
    // The bonus is a percentage on top of the units' sum: 200 with a bonus of 50 becomes 300.
    // Multiplying before dividing keeps small sums from losing their share to whole-number
    // division.
    if (rewardRetry)
        sum = sum + sum * BigInt(rewardRetryPowerUp) / BigInt(100);
    return sum;
}

void MiniGameTower::ShowDamage(const BigInt& damage) {
    // The number comes from the pool by callback, so the damage is captured by value.
    damageTextPool.Get({this, [this, damage](const Ref<TowerDamage>& number) {
                            const Vec2 at = boss->Position();
                            number->SetPosition(at);
                            // With every spot taken, the oldest number makes room for the newest.
                            if (number->SpotCount() > 0 &&
                                static_cast<int>(activeTextList.size()) >= number->SpotCount())
                                activeTextList.front()->Finish();
                            // Takes its spot before joining the list, so it is measured against
                            // the other numbers and not against itself.
                            number->TakeSpot(activeTextList);
                            activeTextList.push_back(number);
                            number->Init(damage, {number->WhileActive(), [this, number] {
                                                      // Leaves the active list before going back to the
                                                      // pool; otherwise `Clear` would return the same
                                                      // number a second time.
                                                      std::erase(activeTextList, number);
                                                      damageTextPool.Return(number);
                                                  }});
                        }});
}

void MiniGameTower::PlayClickEffect(Vec2 point) {
    Effects().MultiPlay<ClickEffectTower>(point,
                                          [](const Ref<ClickEffectTower>& effect) { effect->SetAutoRemove(true, 1); });
    for (const Ref<MiniGameLumpet>& unit : slotLumpet)
        if (unit)
            unit->StartWorking();
}

// What the units ask of the battle.

std::vector<Ref<MiniGameLumpet>> MiniGameTower::GetTargetList(const Ref<MiniGameLumpet>& caster,
                                                              Kestovan::TowerSkillTarget targetType,
                                                              bool addCaster) const {
    using Target = Kestovan::TowerSkillTarget;
    std::vector<Ref<MiniGameLumpet>> live;
    for (const Ref<MiniGameLumpet>& unit : slotLumpet)
        if (unit)
            live.push_back(unit);
    // Gives each unit a random key, sorts by it and takes the first `count`. No unit is drawn
    // twice, and asking for more units than there are returns them all.
    const auto drawn = [&live](int count) {
        std::vector<std::pair<float, Ref<MiniGameLumpet>>> keyed;
        for (const Ref<MiniGameLumpet>& unit : live)
            keyed.emplace_back(Dice().Between(0.0f, 1.0f), unit);
        std::ranges::stable_sort(keyed, {}, &std::pair<float, Ref<MiniGameLumpet>>::first);
        std::vector<Ref<MiniGameLumpet>> picked;
        for (int i = 0; i < count && i < static_cast<int>(keyed.size()); ++i)
            picked.push_back(keyed[static_cast<size_t>(i)].second);
        return picked;
    };
    // Used by the type targets and `All`. The random draws do not pass through it, so they can
    // include the caster whatever `addCaster` says.
    const auto withoutCaster = [&](std::vector<Ref<MiniGameLumpet>> list) {
        if (!addCaster && caster)
            std::erase(list, caster);
        return list;
    };

    switch (targetType) {
    case Target::Sissor:
    case Target::Rock:
    case Target::Paper: {
        std::vector<Ref<MiniGameLumpet>> ofType;
        // The target's enum value doubles as the `lumpet_type` to match, so the two numberings
        // have to stay the same.
        for (const Ref<MiniGameLumpet>& unit : live)
            if (unit->BasicData() && unit->BasicData()->lumpet_type == static_cast<int>(targetType))
                ofType.push_back(unit);
        return withoutCaster(std::move(ofType));
    }
    case Target::MySelf: return caster ? std::vector{caster} : std::vector<Ref<MiniGameLumpet>>{};
    case Target::All: return withoutCaster(live);
    case Target::RandomOne: return drawn(1);
    // Draws how many as well as which: with four units, one to four of them. The empty case is
    // handled first because the range would otherwise run from 1 to 0.
    case Target::RandomAll: return live.empty() ? live : drawn(Dice().Inclusive(1, static_cast<int>(live.size())));
    case Target::RandomTwo: return drawn(2);
    case Target::SkillResult:
    case Target::None: break;
    }
    return {};
}

// Returns the first match, so two slots holding the same Lumpet share the first slot's figure.
Ref<MiniGameLumpetMannequin> MiniGameTower::GetMannequin(int idx) const {
    for (const Ref<MiniGameLumpetMannequin>& figure : skillLumpet)
        if (figure && figure->LumpetIdx() == idx)
            return figure;
    return {};
}

BigInt MiniGameTower::GetBossHp() const {
    // The full health, not what is left.
    return boss->MaxHp();
}

// Shows one pile on each side, and the two move in opposite directions. With six piles, step 0
// shows the boss's pile 0 and the units' pile 5; step 5 shows the boss's pile 5 and the units'
// pile 0.
void MiniGameTower::ChangeBgMoney(int step) {
    const int count = static_cast<int>(boosMoneyBgList.size());
    for (int i = 0; i < count; ++i) {
        if (const Ref<Node>& pile = boosMoneyBgList[static_cast<size_t>(i)])
            pile->SetActive(i == step);
        if (static_cast<size_t>(i) < lumpetMoneyBgList.size())
            if (const Ref<Node>& pile = lumpetMoneyBgList[static_cast<size_t>(i)])
                pile->SetActive(i + step + 1 == count);
    }
}

// Pause.

void MiniGameTower::Pause() {
    if (state.Get() != TowerState::Playing)
        return;
    state.Set(TowerState::Pause);
    // Stops what runs on the mode's clock. Sprite clips and background pieces are held separately
    // below.
    timeScale = 0;
    SoundPlayer::Instance()->PauseBgm();
    Screens().OpenUI<PopupTowerPause>(battle, [this](const Ref<PopupTowerPause>& popup) { popup->Init(stageData); });
    // The argument means play, so false is what halts the clip here and true is what `Resume`
    // passes.
    for (const Ref<MiniGameLumpet>& unit : slotLumpet)
        if (unit)
            unit->StopSpriteAnim(false);
    HoldBgAnimations(true);
}

void MiniGameTower::Resume() {
    if (state.Get() != TowerState::Pause)
        return;
    state.Set(TowerState::Playing);
    timeScale = 1;
    for (const Ref<MiniGameLumpet>& unit : slotLumpet)
        if (unit)
            unit->StopSpriteAnim(true);
    HoldBgAnimations(false);
}

void MiniGameTower::HoldBgAnimations(bool hold) const {
    for (const Ref<Node>& animation : bgAnimationList) {
        if (!animation)
            continue;
        for (const Ref<Animator>& animator : animation->GetComponentsInChildren<Animator>())
            animator->SetEnabled(!hold);
        // The floors' pieces move by tweens too, which hold where they are.
        for (const Ref<TweenAnimation>& tween : animation->GetComponentsInChildren<TweenAnimation>())
            hold ? tween->Pause() : tween->Play();
    }
}

// The end.

void MiniGameTower::EndGame(bool isWin, bool isGiveUp) {
    // Once over, a battle stays over: a skill that hits every target, or a kill in the frame in which time runs out,
    // must not end it again.
    if (state.Get() == TowerState::End)
        return;
    // A win is settled at once, even after a retry. A loss is final only when the retry has been
    // used or the player gives up.
    if (isWin) {
        TowerEnd(true, isGiveUp);
        return;
    }
    if (retry || isGiveUp) {
        TowerEnd(false, isGiveUp);
        return;
    }
    // Held in `Pause` and not `End`, since `End` is final and `RewardRetry` must be able to go on.
    // The units and the boss are not cleared, so the fight continues from where it stood.
    state.Set(TowerState::Pause);
    timeScale = 0;
    OpenEndGame(false, true);
}

// Continues a lost battle. `retry` is set whatever the argument, so the next time-out is final;
// the argument only decides whether the damage bonus applies.
void MiniGameTower::RewardRetry(bool _rewardRetry) {
    rewardRetry = _rewardRetry;
    retry = true;
    // Replaces the clock instead of adding to it. The bar still measures against the stage's own
    // time, so 30 s in a stage of 60 starts it at half.
    gameTime.Set(static_cast<float>(DefineValue("lumpet_tower_add_challeng_time")));
    state.Set(TowerState::Playing);
    timeScale = 1;
}

void MiniGameTower::TowerEnd(bool isWin, bool isGiveUp) {
    // Set before the clean-up, so that anything the steps below set off finds the battle over and
    // `EndGame` turns it away.
    state.Set(TowerState::End);
    timeScale = 0;
    clicker.Complete();
    for (const Ref<MiniGameLumpet>& unit : slotLumpet)
        if (unit)
            unit->Clear();
    boss->Clear();
    SoundPlayer::Instance()->StopBgm();
    if (const auto hud = Screens().GetUI<HudTowerGameTop>())
        if (const Ref<TowerSkillCut>& cut = hud->SkillCut())
            cut->Hide();
    if (const auto toast = Screens().GetUI<PopupToastTowerLumpetSkill>())
        toast->Hide();

    if (isWin)
        TowerWin();
    else
        TowerDefeat(isGiveUp);
}

// An unknown type, like `None`, is never met. `RemainTime` includes the exact value: 20 s left
// meets a condition of 20.
bool MiniGameTower::CheckCondition(TowerConditionType conditionType, int conditionValue) const {
    switch (conditionType) {
    case TowerConditionType::JustWin: return true;
    case TowerConditionType::RemainTime: return gameTime.Get() >= static_cast<float>(conditionValue);
    case TowerConditionType::SissorCount: return CountOfType(slotLumpet, 1) >= conditionValue;
    case TowerConditionType::RockCount: return CountOfType(slotLumpet, 2) >= conditionValue;
    case TowerConditionType::PaperCount: return CountOfType(slotLumpet, 3) >= conditionValue;
    case TowerConditionType::Perfect: return isPerfect;
    case TowerConditionType::None: break;
    }
    return false;
}

void MiniGameTower::TowerWin() {
    const auto conditions = Kestovan::Tables::GetTable<Kestovan::TowerCondition>();
    std::vector<int> met;
    for (size_t i = 0; i < stageData.stage_clear_condition.size(); ++i) {
        const int id = stageData.stage_clear_condition[i];
        const auto row = conditions->GetData(id);
        // A condition without a value of its own is tested against 0.
        const int value = i < stageData.condition_value.size() ? stageData.condition_value[i] : 0;
        if (row && CheckCondition(static_cast<TowerConditionType>(row->condition_type), value))
            met.push_back(id);
    }

    TowerData& tower = *UserData().towerData;
    // Conditions are merged into the stage's record, so those met in different clears add up and a
    // weaker clear takes none away.
    const auto found = std::ranges::find(tower.clearStage, stageData.idx, &TowerData::TowerStageData::idx);
    if (found != tower.clearStage.end())
        found->conditions.insert(met.begin(), met.end());
    else
        tower.clearStage.emplace_back(stageData.idx, met);

    const auto grant = [](const std::vector<int>& types, const std::vector<int>& idxs, const std::vector<int>& values) {
        // The three lists are read side by side, and the shortest sets how many rewards are paid;
        // entries without a partner are ignored.
        const size_t count = std::min({types.size(), idxs.size(), values.size()});
        for (size_t i = 0; i < count; ++i)
            UserData().SetReward(types[i], idxs[i], ProjectUtility::CheckGetTimerReward(types[i], idxs[i], values[i]),
                                 true, false);
    };
    if (firstTime) {
        grant(stageData.first_reward_type, stageData.first_reward_idx, stageData.first_reward_value);
        GameRoot::Instance().AchievementSystem->AddProgress(EAchievementType::TowerFirstClear, 1);
    } else {
        grant(stageData.reward_type, stageData.reward_idx, stageData.reward_value);
    }
    ProjectUtility::AddTowerInterstitial();
    // Saved after the clear record and the rewards are both in place, so one save holds them
    // together.
    UserData().Save(true);
    Track("m_tower_lv_clear", {{"floor", stageData.stage},
                               {"level", stageData.stage_order},
                               {"type", static_cast<int>(TowerClearType::Normal)}});
    OpenEndGame(true, false);
}

void MiniGameTower::TowerDefeat(bool isGiveUp) {
    // Giving up does not count toward an offer.
    if (!isGiveUp) {
        TowerData& tower = *UserData().towerData;
        const int idx = stageData.idx;
        // A stage earns an offer only when it is more than 4 away from each one that did before:
        // after stage 10, stage 14 does not and stage 15 does. With no earlier offers the test
        // holds, so the first defeat qualifies.
        const bool farFromEvery =
            std::ranges::all_of(tower.packageAssignStage, [idx](int offered) { return std::abs(idx - offered) > 4; });
        if (farFromEvery) {
            tower.packageAssignStage.push_back(idx);
            GameRoot::Instance().ShopSystem->AssignPackageByTower();
        }
    }
    OpenEndGame(false, false);
}

void MiniGameTower::SetAssignPackage() {
    // The very first stage never raises the flag.
    showAssignPackage = !(stageData.stage == 1 && stageData.stage_order == 1);
}

void MiniGameTower::CheckAssignPackage() {
    // The flag is cleared as it is read, so one request leads to one look through the offers, even
    // if none of them fits.
    if (!std::exchange(showAssignPackage, false))
        return;
    const auto packages = Kestovan::Tables::GetTable<Kestovan::ShopPackage>();
    for (const Shared<PackageData>& offer : MainData().ShopData->packageDatas) {
        // Passes over offers that are gone or have less than 1 left on their time. The first
        // remaining one that opens by a tower defeat is shown, and the search stops there.
        if (!offer || offer->BuyCount == -1 || offer->RemainTimeProperty.Get() < 1)
            continue;
        const auto row = packages->GetData(offer->PackageIdx);
        if (!row || row->open_type != Offers::ByTowerDefeat)
            continue;
        PopupPackage::Open<PopupPackageStarter>(this, offer->PackageIdx);
        return;
    }
}

void MiniGameTower::OpenEndGame(bool isWin, bool isRetry) {
    // Tied to the mode and not to `battle`, so renewing the battle does not cancel the opening of
    // this popup.
    Screens().OpenUI<PopupTowerEndGame>(
        this, [isWin, isRetry](const Ref<PopupTowerEndGame>& popup) { popup->Init(isWin, isRetry); });
}

// Between battles.

void MiniGameTower::Refresh() {
    timeScale = 0;
    gameTime.Set(static_cast<float>(stageData.stage_clear_time));
    gameTimeAmount.Set(1);
    // Renewed before the sweep, so that no load can add a piece after the list has been emptied.
    bgLoads.Renew();
    for (const Ref<Node>& animation : std::exchange(bgAnimationList, {}))
        if (animation)
            Assets::Release(animation);
    actionQueue.clear();
    clicker.Complete();
}

void MiniGameTower::Clear() {
    // Numbers still on screen go back before the pool is cleared, so that it has them all. The
    // list is emptied first, which keeps the loop apart from changes to `activeTextList`.
    for (const Ref<TowerDamage>& number : std::exchange(activeTextList, {}))
        damageTextPool.Return(number);
    damageTextPool.Clear();
    actionQueue.clear();
}
