/*
 * Runs the boss from its table row through a battle. Init fills two queues, thresholds and skills,
 * and Hit takes from their fronts as the hit points fall. A crossed threshold goes to OnSkill,
 * which announces the skill and hands StartSkill to the cut-in; StartSkill picks the class and
 * InitSkillFrom loads its object. The shake, the feedback text and the loads each have a lifetime
 * of their own, and renewing one cancels what it still had pending.
 */
#include "game/tower/battle/MiniGameBoss.h"

#include "engine/assets/Assets.h"
#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/SoundPlayer.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/battle/HudTowerGameTop.h"
#include "game/tower/battle/MiniGameTower.h"
#include "game/tower/battle/TowerBattle.h"
#include "game/tower/battle/TowerSkillCut.h"
#include "game/tower/battle/skills/MiniGameBossSkillBase.h"
#include "game/tower/battle/skills/SkillBalance.h"
#include "game/tower/battle/skills/SkillBlink.h"
#include "game/tower/battle/skills/SkillDrop.h"
#include "game/tower/battle/skills/SkillIce.h"
#include "game/tower/battle/skills/SkillJail.h"
#include "game/tower/battle/skills/SkillShield.h"
#include "game/tower/battle/skills/SkillSkull.h"
#include "game/tower/battle/skills/SkillStroke.h"
#include "game/ui/UISystem.h"

#include <cmath>
#include <utility>

REGISTER_COMPONENT(MiniGameBoss)

namespace {

constexpr float ShakeSeconds = 0.5f;
constexpr float ShakeStrength = 0.4f;
constexpr float FeedbackSeconds = 1;

} // namespace

MiniGameBoss::MiniGameBoss() = default;

void MiniGameBoss::OnCreate() {
    // Shakes start from this place and return to it, so it is taken before the first one can move
    // the picture.
    defaultPos = img->GetNode().Position();
}

void MiniGameBoss::OnDestroy() {
    Clear();
}

// Level 1 has the plain hp of the row: with hp 1000 and hp_inc 200, level 3 gives 1000 + 200 * 2 =
// 1400.
BigInt MiniGameBoss::HpAtLevel(const Kestovan::TowerMonsterData& row, int level) {
    // Worked out in the tables' whole numbers, as they are written, but in 64 bits: a boss at a high level would
    // otherwise wrap round to a negative or tiny figure.
    const int64_t total = static_cast<int64_t>(row.hp) + static_cast<int64_t>(row.hp_inc) * (level - 1);
    return BigInt(total);
}

// The ratio is cut to whole tenths and then halved as a whole number: 0.79 gives 7 and then 3,
// while 1 gives 10 and then 5.
int MiniGameBoss::MoneyStep(float ratio) {
    return static_cast<int>(std::trunc(ratio * 10)) / 2;
}

void MiniGameBoss::Init(int idx, int level, Callback<int> moneyBgAction) {
    monsterData = Kestovan::Tables::GetTable<Kestovan::TowerMonster>()->GetData(idx);
    const Kestovan::TowerMonsterData& row = *monsterData;

    SetPicture(row.resource);
    if (plate) {
        // Measured after SetPicture, because the bounds are those of the sprite just set. A
        // picture at height 1 whose top is at 2 puts the plate at 1 + 2 + 0.6 = 3.6; its x stays.
        const Vec2 head = img->GetNode().LocalPosition() + Vec2{0, img->LocalBounds().max.y + plateGap};
        plate->SetLocalPosition({plate->LocalPosition().x, head.y});
    }
    const auto type = static_cast<Config::Rps>(row.type);
    rpsType->sprite = Config::GetRpsTypeIcon(type);
    rpsBG->color = Config::GetRpsTypeColor(type);
    bossName->SetText(Tr(row.name));

    bgChanger = std::move(moneyBgAction);
    // Step 4 is also what MoneyStep gives from 0.8 up to just under full, so a light first hit
    // leaves the piles alone.
    if (bgChanger)
        bgChanger(4);

    // The maximum goes first, since the top bar divides by it when the hit points change.
    maxHp = HpAtLevel(row, level);
    hp.Set(maxHp);
    isShield = false;
    checkHalf = false;
    // Clear empties both queues, so it has to run before they are filled below.
    Clear();
    hpCondition.assign(row.condition.begin(), row.condition.end());
    skillQueue.assign(row.skill_idx.begin(), row.skill_idx.end());

    // A shake or a feedback text left from the last battle is cancelled, and the picture goes back
    // to its place.
    shakeSeq.Renew();
    img->GetNode().SetPosition(defaultPos);
    coHide.Renew();
    feedbackObj->SetActive(false);
}

void MiniGameBoss::SetPicture(const std::string& resource) const {
    img->sprite = Config::GetCharacterImg(resource);
}

void MiniGameBoss::Hit(const BigInt& damage) {
    const Ref<MiniGameTower> tower = TowerBattle();
    if (tower && tower->State().Get() == MiniGameTower::TowerState::End)
        return;

    hp.Set(hp.Get() - damage);
    // The killing blow returns early, so it crosses no threshold and starts no skill. The hit
    // points may end below 0, which the top bar shows as 0.
    if (hp.Get() <= BigInt()) {
        if (tower)
            tower->EndGame(true, false);
        SetPicture(monsterData->resource_die);
        return;
    }

    const float ratio = hp.Get().ToFloat() / maxHp.ToFloat();
    // Exactly half keeps the first picture, and checkHalf makes the change happen once a battle.
    if (!checkHalf && ratio < 0.5f) {
        checkHalf = true;
        SetPicture(monsterData->resource_phase);
    }
    // Only the front is compared, so the row must list its thresholds from high to low, and one
    // hit passes one at most. With 70 and 40, a blow from 80% to 30% takes the 70; the 40 waits
    // for the next hit.
    if (!hpCondition.empty() && ratio < static_cast<float>(hpCondition.front()) / 100) {
        hpCondition.pop_front();
        // A row whose thresholds outnumber its skills passes the extra thresholds by.
        if (!skillQueue.empty()) {
            const int skill = skillQueue.front();
            skillQueue.pop_front();
            OnSkill(skill);
        }
    }
    Shake();
    if (bgChanger)
        bgChanger(MoneyStep(ratio));
}

void MiniGameBoss::Shake() {
    shakeSeq.Renew();
    const Ref<Node> picture = &img->GetNode();
    // A shake cut short leaves the picture off its place; without this step, quick hits would make
    // it drift.
    picture->SetPosition(defaultPos);
    Tween::Start(shakeSeq)
        .Append(Tweens::Shake(picture, ShakeStrength, ShakeSeconds))
        .OnComplete({this, [this, picture] {
                         if (picture)
                             picture->SetPosition(defaultPos);
                     }});
}

void MiniGameBoss::OnSkill(int idx) {
    const auto row = Kestovan::Tables::GetTable<Kestovan::TowerMonsterSkill>()->GetData(idx);
    if (!row)
        return;
    PlaySound("effect_tower_warning");
    // Without the top bar there is no cut-in to end, and the skill never starts.
    const Ref<HudTowerGameTop> hud = Screens().GetUI<HudTowerGameTop>();
    if (!hud)
        return;
    const int type = row->type;
    // The index and type are copied into the callback, because the row found here is gone by the
    // time the cut-in ends.
    hud->SkillCut()->Init(*row, *monsterData, {this, [this, idx, type] { StartSkill(idx, type); }});
    ++announcement;
    hud->ShowBossSkillInfo(Tr(row->info_text));
}

void MiniGameBoss::StartSkill(int idx, int type) {
    const Ref<MiniGameTower> tower = TowerBattle();
    // The battle may have ended or been paused during the cut-in. The skill is then dropped, not
    // put off, as its queue entry has already been taken.
    if (!tower || tower->State().Get() != MiniGameTower::TowerState::Playing)
        return;
    switch (static_cast<TowerBossSkillType>(type)) {
    case TowerBossSkillType::Blink: InitSkill<SkillBlink>(idx); break;
    case TowerBossSkillType::Stroke: InitSkill<SkillStroke>(idx); break;
    case TowerBossSkillType::Balance: InitSkill<SkillBalance>(idx); break;
    case TowerBossSkillType::Drop: InitSkill<SkillDrop>(idx); break;
    case TowerBossSkillType::Skull: InitSkill<SkillSkull>(idx); break;
    case TowerBossSkillType::Ice: InitSkill<SkillIce>(idx); break;
    case TowerBossSkillType::Jail: InitSkill<SkillJail>(idx); break;
    case TowerBossSkillType::Shield:
        // The flag is raised after this call, so nothing that an older skill does while being
        // ended in it can lower the flag again.
        InitSkill<SkillShield>(idx);
        // The shield is up from the cut-in's end, before its object has loaded.
        isShield = true;
        break;
    default: break;
    }
}

void MiniGameBoss::InitSkillFrom(std::string_view path, int skillIdx) {
    // A new skill never runs beside an older one: the older ends as the player's success, and one still on its way
    // is dropped.
    skillLoads.Renew();
    // RunningSkills gives a copy of the list, so a skill may call RemoveSkill while it ends
    // without upsetting this loop.
    for (const Ref<MiniGameBossSkillBase>& skill : RunningSkills())
        skill->ForceOnSuccess();
    // Unlike Clear, this forgets the objects without destroying them.
    skillObjList.clear();
    if (path.empty())
        return;

    const auto row = Kestovan::Tables::GetTable<Kestovan::TowerMonsterSkill>()->GetData(skillIdx);
    if (!row)
        return;
    const Kestovan::TowerMonsterSkillData skillData = *row;
    Assets::Instantiate(path, skillHolder, skillLoads, {this, [this, skillData](const Ref<Node>& node) {
                                                            const auto skill =
                                                                node->GetComponent<MiniGameBossSkillBase>();
                                                            if (!skill) {
                                                                node->Destroy();
                                                                return;
                                                            }
                                                            // Listed before Init, so that a skill that ends
                                                            // inside its own Init can already be found and
                                                            // removed.
                                                            skillObjList.push_back(node);
                                                            skill->Init(skillData, this);
                                                        }});
}

std::vector<Ref<MiniGameBossSkillBase>> MiniGameBoss::RunningSkills() const {
    std::vector<Ref<MiniGameBossSkillBase>> running;
    for (const Ref<Node>& node : skillObjList)
        if (node && !node->IsCondemned())
            if (const auto skill = node->GetComponent<MiniGameBossSkillBase>())
                running.push_back(skill);
    return running;
}

void MiniGameBoss::ShowFeedbackText(bool isWin, const std::string& feedbackDebuffStr) {
    // Drops the timer of the text before. With texts at 0 s and 0.6 s, the second then stays until
    // 1.6 s and is not hidden at 1 s.
    coHide.Renew();
    // The text fields are named from the debuff's side: a win for the player is the debuff's
    // failure.
    feedbackText->SetText(Tr(isWin ? monsterData->debuff_fail_text : monsterData->debuff_success_text));
    feedbackDebuffText->SetText(feedbackDebuffStr);
    feedbackObj->SetActive(true);
    feedbackDebuffObj->SetActive(!isWin);
    After(FeedbackSeconds, {coHide, [this] { feedbackObj->SetActive(false); }});
}

void MiniGameBoss::Clear() {
    skillLoads.Renew();
    // The list is emptied before the objects go, so a RemoveSkill call made on the way cannot
    // change the vector being walked.
    for (const Ref<Node>& skill : std::exchange(skillObjList, {}))
        if (skill)
            skill->Destroy();
    hpCondition.clear();
    skillQueue.clear();
}

void MiniGameBoss::RemoveSkill(const Ref<Node>& skillBase) {
    std::erase_if(skillObjList, [&skillBase](const Ref<Node>& node) { return !node || node == skillBase; });
}
