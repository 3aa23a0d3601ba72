/*
 * Runs one unit of the battle: it charges a skill, queues it and carries the effects that skills
 * put on the unit. Update adds battle time until the cooldown is reached and then queues
 * SkillAction, which shows the skill and applies its effects to the targets through OnSkill. Timed
 * effects live in skillEffectList, and CalcSkillEffect rebuilds the flags and the power buff from
 * that list, so a change to the list must be followed by a call to it. Once a skill has run,
 * coOffSkill unlocks the battle's queue.
 */
#include "game/tower/battle/MiniGameLumpet.h"

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/SoundPlayer.h"
#include "game/core/TimeSystem.h"
#include "game/skills/ILumpet.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/PopupToastTowerLumpetSkill.h"
#include "game/tower/battle/PopupTowerDebuffCut.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerRps.h"
#include "game/tower/battle/TowerSkillCut.h"
#include "game/tower/battle/TowerSkillEffect.h"
#include "game/tower/battle/TowerSlotFloating.h"
#include "game/ui/SpriteAnimation.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/LumpetData.h"
#include "game/userdata/records/UserDataMode.h"

#include <algorithm>
#include <cmath>
#include <utility>

REGISTER_COMPONENT(MiniGameLumpet)

using namespace Kestovan;
using Type = TowerSkillType;

namespace {

/// How long a skill holds the queue, and a warning stays up; neither waits for a pause.
constexpr float SkillSeconds = 2;
constexpr float WarningSeconds = 2;

/// Whether the effect stays on the unit for its duration, rather than acting once.
bool IsTimed(Type type) {
    // ApplySkillEffect keeps the types named here in the unit's list and sends the others to its
    // own switch, so a new lasting type has to be added here to last at all.
    switch (type) {
    case Type::LumpetPower:
    case Type::Absorb:
    case Type::CoolTimeStop:
    case Type::UseSkillStop:
    case Type::WorkStop:
    case Type::AllStop:
    case Type::AllStop2: return true;
    default: return false;
    }
}

} // namespace

MiniGameLumpet::MiniGameLumpet() = default;
MiniGameLumpet::~MiniGameLumpet() = default;

void MiniGameLumpet::Init(int pickIdx, Direction direction, int bossIdx) {
    // The same object serves battle after battle, so the old figure, effects and lifetimes go
    // before anything new is set.
    Clear();

    for (const Ref<Node>& marker : {valueAdditiveBuffObj, valueDecreaseBuffObj, skillIceObj, skillLockObj, skillJailObj,
                                    skillStunObj, warningObj})
        marker->SetActive(false);
    // A unit knocked out at the end of the last battle comes back without its count.
    skillOutCount->SetActive(false);
    SetActive(true);
    CharacterRoot->SetActive(true);

    dir = direction;
    pickLumpetIdx = pickIdx;
    basicData = Tables::GetTable<LumpetBasic>()->GetData(pickIdx);
    const LumpetBasicData& row = *basicData;

    // The sum is taken in thousandths, then made a fraction.
    const auto levelSkill = Tables::GetTable<LumpetSkill>()->GetData(row.lumpet_value_skill);
    // The player must own the unit, as its record is read straight through. With value_additive
    // 1500, inc_value 100 and level 4, the sum is 1500 + 100 * 3 = 1800, which becomes 1.8.
    const int level = MainData().FindLumpet(pickIdx)->LumpetLv;
    const int thousandths = row.value_additive + (levelSkill ? levelSkill->inc_value : 0) * (level - 1);
    valueAdditive = static_cast<float>(thousandths) / 1000;

    const auto boss = Tables::GetTable<TowerMonster>()->GetData(bossIdx);
    // A boss without a row is compared as type 0.
    advantage = ProjectUtility::CheckTowerLumpetProperty(boss ? boss->type : 0, row.lumpet_type);

    if (row.tower_skill > 0)
        skillData = Tables::GetTable<TowerSkill>()->GetData(row.tower_skill);

    lumpet = std::make_unique<ILumpet>(pickIdx);
    lumpet->RefreshSkillLevel();

    // Bound to the battle's lifetime, which Clear renews, so that a figure still loading for an
    // earlier pick does not turn up on this one.
    Assets::Instantiate(lumpet->LoadPath(), CharacterRoot, battle, [this](const Ref<Node>& figure) {
        LoadCharactorInst = figure;
        curProductAni = figure->GetComponent<SpriteAnimation>();
        PlayAni("Wait");
    });

    // A unit facing left is the mirror image of one facing right, at the size that its slot gives it.
    const Vec2 size = CharacterRoot->Scale();
    // The absolute value keeps a repeated Init from turning the unit round: a left-facing -1.5
    // becomes 1.5 and then -1.5 again.
    CharacterRoot->SetScale({std::abs(size.x) * (dir == Direction::Left ? -1.0f : 1.0f), size.y});

    if (floatingUi) {
        floatingUi->InitIcon(pickIdx);
        floatingUi->HideOut();
        floatingUi->SetActive(true);
    } else if (!floatingAsked) {
        floatingAsked = true;
        // Asked for once and then kept. If Init runs again before it arrives, floatingAsked
        // prevents a second load, and the callback reads the members, so it gets the newest pick
        // and direction.
        Screens().LoadFloatingUI<TowerSlotFloating>(this, [this](const Ref<TowerSlotFloating>& floating) {
            floatingAsked = false;
            floatingUi = floating;
            floatingUi->Init(Ref<Node>(&GetNode()), pickLumpetIdx, dir);
            floatingUi->PlaceMessage(messageAt);
            floatingUi->SetActive(true);
        });
    }

    // Set last, because Update does nothing until then.
    isInit = true;
}

void MiniGameLumpet::Clear() {
    useOnce = false;
    advantage = Config::RpsResult::Draw;
    isInit = false;
    deltaTime = 0;
    coolTime.Set(0);
    skillBlock = false;
    // Emptied ahead of CalcSkillEffect, which then finds nothing and so lowers the flags and both
    // power markers. The stop markers are taken down in Init.
    skillEffectList.clear();
    queueWait = false;
    CalcSkillEffect();
    ReleaseFigure();
    if (lumpet)
        lumpet->Dispose();
    lumpet.reset();
    battle.Renew();
    if (floatingUi)
        floatingUi->SetActive(false);
}

void MiniGameLumpet::ReleaseFigure() {
    // The animation is a component of the figure, so both pointers are dropped together; PlayAni
    // and StartWorking then do nothing.
    Assets::Release(std::exchange(LoadCharactorInst, nullptr));
    curProductAni = nullptr;
}

bool MiniGameLumpet::HasSkill() const {
    // Init sets skillData only for a unit with a tower skill, so the row of an earlier pick may
    // still be there; the unit's own tower_skill is therefore checked too.
    return basicData && basicData->tower_skill > 0 && skillData;
}

void MiniGameLumpet::Update() {
    const Ref<MiniGameTower> tower = TowerBattle();
    if (!isInit || !tower || tower->State().Get() != MiniGameTower::TowerState::Playing)
        return;

    if (HasSkill()) {
        // While its skill waits its turn the unit stands as it is: its effects go in the first frame after the
        // skill has run.
        if (queueWait)
            return;
        // A once-only skill that has fired charges no more, but the effects on its unit still run out: a stop
        // that never ended would keep the unit out, its countdown frozen, for the rest of the battle.
        if (!(skillData->instant_type > 0 && useOnce))
            ChargeSkill();
    }
    // Units without a skill come here as well, since the skills of others can put effects on them.
    ExpireEffects();
}

void MiniGameLumpet::ChargeSkill() {
    const Ref<MiniGameTower> tower = TowerBattle();
    // Only the passing of time is stopped: the charge so far is kept, and a CoolTime effect can
    // still add to it.
    if (!coolTimeStop)
        deltaTime += tower->GetDeltaTime();

    const auto cooltime = static_cast<float>(skillData->cooltime);
    if (deltaTime >= cooltime) {
        // A blocked skill stays ready and goes in the first frame after the block.
        if (skillBlock)
            return;
        // Charge beyond the cooldown is lost: 10.3 s against 10 starts again from 0, as does a
        // skill that was held back by a block.
        deltaTime = 0;
        coolTime.Set(0);
        // Raised before the action is queued. SkillAction lowers it, so if the queue ran the
        // action at once, raising it afterwards would leave the unit waiting for good.
        queueWait = true;
        tower->AddActionQueue({this, [this] { SkillAction(); }});
        useOnce = true;
    } else {
        coolTime.Set(deltaTime / cooltime);
    }
}

void MiniGameLumpet::ExpireEffects() {
    // The time is read once, so that the erase below drops exactly the effects found expired in
    // the loop. An effect still counts at its very end time.
    const DateTime now = TimeSystem::GetCurTime();
    bool expired = false;
    for (const TowerSkillEffect& effect : skillEffectList) {
        if (now > effect.endTime) {
            expired = true;
            if (effect.skillType == Type::AllStop && floatingUi)
                floatingUi->HideOut();
        } else if (effect.skillType == Type::AllStop) {
            // Whole seconds, cut off: with 4.7 s left the count shows 4.
            const auto left = static_cast<long long>(std::trunc((effect.endTime - now).TotalSeconds()));
            skillOutCount->SetText(std::to_string(left));
        }
    }
    if (!expired)
        return;
    std::erase_if(skillEffectList, [now](const TowerSkillEffect& effect) { return now > effect.endTime; });
    // The flags are rebuilt only after the erase, or the ended effects would go on counting.
    CalcSkillEffect();
    UpdateSkillVisualEffect();
}

BigInt MiniGameLumpet::GetDamage() const {
    // A work stop beats everything below it, the absorbed share included.
    if (workStop)
        return 0;
    const float buff = buffValueAdditive / 100 + 1;
    const auto percent = static_cast<float>(DefineValue("lumpet_type_buff"));
    float type = 1;
    if (advantage == Config::RpsResult::Win)
        type = percent / 100 + 1;
    else if (advantage == Config::RpsResult::Defeat)
        type = percent / -100 + 1;
    // With a base of 1.5, a buff of 50 and a lumpet_type_buff of 50, a winning type gives 1.5 *
    // 1.5 * 1.5 * 100 = 337.5, cut to 337. A losing type multiplies by 0.5 instead and gives 112;
    // a draw leaves the type factor at 1.
    const float x = valueAdditive * buff * type * 100;
    BigInt damage = BigInt::FromDouble(std::trunc(x));

    // Neither the buff nor the type touches this share: a base of 1.5 beside three other slots
    // adds 3 * 150 = 450.
    if (absorb) {
        // The unit adds its own base power once for every other slot, whatever those units are doing.
        const BigInt own = BigInt::FromDouble(std::trunc(valueAdditive * 100));
        if (const Ref<MiniGameTower> tower = TowerBattle())
            for (const Ref<MiniGameLumpet>& other : tower->GetTowerLumpetList())
                if (other.Get() != this)
                    damage += own;
    }
    return damage;
}

void MiniGameLumpet::StartWorking() {
    if (workStop || !curProductAni)
        return;
    // A working clip that is already on is left to run; another clip gives way to it.
    if (curProductAni->CurAniName() != "LumpetingTower")
        PlayAni("LumpetingTower");
}

void MiniGameLumpet::SkillAction() {
    const Ref<HudTowerGameTop> hud = Screens().GetUI<HudTowerGameTop>();
    const bool bossCut = hud && hud->SkillCut()->IsShow();
    const Ref<PopupTowerDebuffCut> banner = Screens().GetUI<PopupTowerDebuffCut>();
    const bool debuffCut = banner && banner->IsShow();
    // A boss's cut-in or a debuff banner on screen only holds back the toast; the skill itself
    // goes ahead.
    if (!bossCut && !debuffCut) {
        const int idx = pickLumpetIdx;
        Screens().OpenUI<PopupToastTowerLumpetSkill>(
            this, [idx](const Ref<PopupToastTowerLumpetSkill>& toast) { toast->Init(idx); });
    }

    if (floatingUi)
        floatingUi->ShowMessage(Tr(skillData->in_game_text));
    PlayAni("Skill");
    PlaySound("effect_tower_lumpetskill");
    if (floatingUi)
        floatingUi->SkillOn();

    // The wait outlives the battle's end, so that the queue is always unlocked.
    StartRoutine(coOffSkill());
    // Comes after the wait has been started, because a strike in here can end the battle and clear
    // the units, and the queue must be unlocked even then.
    OnSkill();
    // Lowered now and not at the end of the wait, so the unit begins to charge again while its
    // skill still holds the queue.
    queueWait = false;
}

Routine MiniGameLumpet::coOffSkill() {
    co_await Wait::Seconds(SkillSeconds);
    PlayAni("Wait");
    // Looked up again after the wait, as the battle may be gone by then.
    if (const Ref<MiniGameTower> tower = TowerBattle())
        tower->UnlockActionQueue();
}

void MiniGameLumpet::OnSkill() {
    const Ref<MiniGameTower> tower = TowerBattle();
    const TowerSkillData& skill = *skillData;
    // One end time serves the whole skill, so its lasting effects run out together on the units it
    // reached.
    const DateTime endTime = TimeSystem::GetCurTime().AddSeconds(skill.duration);
    // The three lists of the row are read side by side, so target_type and args need an entry for
    // each effect type; a shorter one throws from at().
    for (size_t i = 0; i < skill.skill_effect_type.size(); ++i) {
        const auto type = static_cast<Type>(skill.skill_effect_type[i]);
        const auto target = static_cast<TowerSkillTarget>(skill.target_type.at(i));
        const auto value = static_cast<float>(skill.args.at(i));
        for (const Ref<MiniGameLumpet>& unit :
             tower->GetTargetList(Ref<MiniGameLumpet>(this), target, type == Type::LumpetPower)) {
            // A strike that has won the battle is the skill's last: the units have been cleared for the result.
            if (tower->State().Get() == MiniGameTower::TowerState::End)
                return;
            unit->ApplySkillEffect(TowerSkillEffect(skill.idx, type, value, endTime));
            // The skills of the tower's own kinds speak from every unit that they reach.
            if (skill.idx > 300 && unit->floatingUi)
                unit->floatingUi->ShowMessage(Tr(skill.in_game_text));
            // ApplySkillEffect brings only the flags and power markers up to date, so the stop
            // markers are refreshed here.
            unit->UpdateSkillVisualEffect();
        }
    }
}

void MiniGameLumpet::ApplySkillEffect(const TowerSkillEffect& effect) {
    if (IsTimed(effect.skillType)) {
        // Entries are not merged: two power effects on a unit add up, and each ends at its own
        // time.
        skillEffectList.push_back(effect);
        CalcSkillEffect();
        return;
    }
    const Ref<MiniGameTower> tower = TowerBattle();
    // These act at once, and once for each unit that the skill reaches: a LimitTime effect aimed
    // at four units adds its time to the battle four times.
    switch (effect.skillType) {
    case Type::LimitTime: tower->AddGameTime(effect.value); break;
    case Type::CoolTime:
        // The value is a percentage of this unit's own cooldown: 25 on a cooldown of 12 adds 3 s.
        // A unit without a tower skill gains nothing.
        if (basicData && basicData->tower_skill >= 1 && skillData)
            deltaTime += effect.value * static_cast<float>(skillData->cooltime) / 100;
        break;
    case Type::Monster: tower->Damage(static_cast<int>(std::trunc(effect.value))); break;
    default: break;
    }
}

void MiniGameLumpet::RemoveSkillEffect(const TowerSkillEffect& effect) {
    // Takes out one entry at most, so of two equal effects one stays in force.
    if (const auto found = std::ranges::find(skillEffectList, effect); found != skillEffectList.end())
        skillEffectList.erase(found);
    CalcSkillEffect();
    UpdateSkillVisualEffect();
}

void MiniGameLumpet::CalcSkillEffect() {
    // Starting from nothing keeps overlapping effects right: when one of two stops ends, the other
    // raises the flag again, which simply lowering it would miss.
    buffValueAdditive = 0;
    absorb = workStop = coolTimeStop = skillBlock = false;
    bool powerUp = false;
    bool powerDown = false;
    for (const TowerSkillEffect& effect : skillEffectList) {
        switch (effect.skillType) {
        case Type::LumpetPower:
            // Powers add up: 50 and -20 give a buff of 30, and both markers show. A value of 0
            // counts with the decreases.
            buffValueAdditive += effect.value;
            (effect.value > 0 ? powerUp : powerDown) = true;
            break;
        case Type::Absorb: absorb = true; break;
        case Type::CoolTimeStop: coolTimeStop = true; break;
        case Type::UseSkillStop: skillBlock = true; break;
        // The unit does no damage and cannot fire, but its cooldown still charges; the two full
        // stops below halt that as well.
        case Type::WorkStop: workStop = skillBlock = true; break;
        case Type::AllStop:
        case Type::AllStop2: coolTimeStop = workStop = skillBlock = true; break;
        default: break;
        }
    }
    valueAdditiveBuffObj->SetActive(powerUp);
    valueDecreaseBuffObj->SetActive(powerDown);
}

void MiniGameLumpet::UpdateSkillVisualEffect() {
    // Everything goes back to normal first, so that at most one stop shows and a unit that was out
    // returns once its stop has ended.
    for (const Ref<Node>& marker : {skillIceObj, skillLockObj, skillJailObj, skillStunObj})
        marker->SetActive(false);
    skillOutCount->SetActive(false);
    CharacterRoot->SetActive(true);
    if (skillEffectList.empty())
        return;

    // The strongest stop shows; of equals, the first.
    const auto strongest = std::ranges::max_element(
        skillEffectList, [](const auto& a, const auto& b) { return static_cast<int>(a) < static_cast<int>(b); },
        &TowerSkillEffect::skillType);
    // Strength is the number in the enum. A type without a case here shows nothing, and would hide
    // a stop with a lower number.
    switch (strongest->skillType) {
    case Type::CoolTimeStop: skillLockObj->SetActive(true); break;
    case Type::UseSkillStop: skillJailObj->SetActive(true); break;
    case Type::WorkStop: skillIceObj->SetActive(true); break;
    case Type::AllStop:
        CharacterRoot->SetActive(false);
        // ExpireEffects writes the seconds left into this count while the battle is playing.
        skillOutCount->SetActive(true);
        break;
    case Type::AllStop2: skillStunObj->SetActive(true); break;
    default: break;
    }
}

void MiniGameLumpet::SetFloatingMessage(const std::string& msg) {
    if (floatingUi)
        floatingUi->ShowMessage(msg);
}

void MiniGameLumpet::ShowWarning() {
    // Each warning takes the marker down 2 s after it, even when a later one raised it again.
    StartRoutine(coShowWarning());
}

Routine MiniGameLumpet::coShowWarning() {
    warningObj->SetActive(true);
    co_await Wait::Seconds(WarningSeconds);
    warningObj->SetActive(false);
}

void MiniGameLumpet::StopSpriteAnim(bool value) {
    if (curProductAni)
        curProductAni->TogglePlay(value);
}

void MiniGameLumpet::PlayAni(std::string_view clip) const {
    // Without a figure the request is dropped, not kept for later; a figure that loads starts on
    // its Wait clip.
    if (curProductAni)
        curProductAni->Play(clip);
}
