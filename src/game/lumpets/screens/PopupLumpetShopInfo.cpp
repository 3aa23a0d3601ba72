/*
 * Fills the detail screen of one Lumpet from its table row and the player's record of it. `Init`
 * stores the id, sets what doesn't change with the level, and leaves the rest to `UpdateStat`,
 * which runs again after a level-up. The click handlers work from the stored id, so `Init` has to
 * come before them. Hiring closes the screen, levelling refreshes it, and dismissing goes through
 * a warning first.
 */
#include "game/lumpets/screens/PopupLumpetShopInfo.h"

#include "engine/base/Format.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/lumpets/LumpetRoster.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/lumpets/screens/PopupLumpetFireWarning.h"
#include "game/lumpets/screens/PopupLumpetSkillInfo.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/Tables.h"
#include "game/tables/TowerTables.h"
#include "game/tower/lobby/PopupTowerLumpetSelect.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/records/LumpetData.h"

using Kestovan::LumpetBasicData;
using Kestovan::LumpetSkillData;
using Kestovan::Tables;

REGISTER_COMPONENT(PopupLumpetShopInfo)

namespace {

std::string TitleOf(const LumpetSkillData& skill, int skillLv) {
    return Tr(skill.name) + " / " + LumpetDisplay::LevelText(skillLv);
}

} // namespace

void PopupLumpetShopInfo::Open(int lumpetId, bool info) {
    // The arguments are captured by copy, so the callback doesn't depend on how long this call
    // lasts.
    Screens().OpenUI<PopupLumpetShopInfo>(&Screens(),
                                          [=](const Ref<PopupLumpetShopInfo>& popup) { popup->Init(lumpetId, info); });
}

void PopupLumpetShopInfo::OnCreate() {
    UIBase::OnCreate();
    buyBtn->OnClick.Subscribe(this, [this] { OnClickHire(); });
    lvUpBtn->OnClick.Subscribe(this, [this] { OnClickLvUp(); });
    fireBtn->OnClick.Subscribe(this, [this] { OnClickFire(); });
    // The first two entries of `infoBtn` follow the panel order, so the enum's values serve as
    // indices here too.
    infoBtn.at(MovePanel)->OnClick.Subscribe(this, [this] { OnClickMoveSpeedInfo(); });
    infoBtn.at(SlotPanel)->OnClick.Subscribe(this, [this] { OnClickSlotSpeedInfo(); });
    showTowerSkill->OnClick.Subscribe(this, [this] { OnClickShowTowerSkill(); });
    showMainSkill->OnClick.Subscribe(this, [this] { OnClickShowMainSkill(); });
    // The dismissal fee doesn't depend on the Lumpet, so it is shown once here and not in `Init`.
    LumpetDisplay::ShowPrice(fireCostImg, fireCostText, ProjectUtility::GetLumpetFireFee());
}

void PopupLumpetShopInfo::Init(int lumpetId, bool info) {
    id = lumpetId;
    const auto basic = LumpetDisplay::Basic(id);
    // An id without a table row leaves the widgets as they were.
    if (!basic)
        return;
    gradeText->SetText(ProjectUtility::GetLumpetGradeText(basic->lumpet_grade));
    for (const Ref<Image>& backdrop : GradeBGImg)
        backdrop->color = Config::GetLumpetGradeBGColor(basic->lumpet_grade);
    nameText->SetText(Tr(basic->name));
    // The table's number is cast straight to the enum, so the two must keep the same numbering.
    rpsType->Init(static_cast<Config::Rps>(basic->lumpet_type));
    performer.Load(*basic, IconRoot, DisplayIconImg, [this] { RandomPlaySpriteAnimation(); });
    UpdateStat();

    // Both labels stay hidden without `info`; with it, exactly one of them shows.
    HasLabel->SetActive(info && LumpetDisplay::Owned(id));
    NoHasLabel->SetActive(info && !LumpetDisplay::Owned(id));
    // This must follow `UpdateStat`, whose `ShowButtons` decides the same buttons by ownership and
    // would switch them on again.
    if (info)
        for (const Ref<Button>& button : {buyBtn, lvUpBtn, fireBtn})
            button->SetActive(false);
}

void PopupLumpetShopInfo::Update() {
    // Each time the performer's tick returns true, another animation is started.
    if (performer.Tick())
        RandomPlaySpriteAnimation();
}

void PopupLumpetShopInfo::Hide() {
    // First, since the close callback may open this screen again.
    performer.Release();
    performer.Rewind();
    UIBase::Hide();
}

void PopupLumpetShopInfo::UpdateStat() const {
    const auto basic = LumpetDisplay::Basic(id);
    if (!basic)
        return;
    const auto owned = LumpetDisplay::Owned(id);
    // A Lumpet that isn't owned is shown as it would be at level 1.
    const int level = owned ? owned->LumpetLv : 1;
    lvText->SetText(Format("Lv.{0}", level));
    ShowButtons(*basic);

    // The earnings bonus has only an icon and a line of text, no panel, so it bypasses `FillPanel`
    // and takes the first icon directly.
    if (const auto skill = LumpetDisplay::Skill(basic->lumpet_value_skill))
        LumpetDisplay::ShowSkillIcon(statIcons.front(), *skill);
    int skillLv = 0;
    const int bonus = ProjectUtility::GetLumpetStatValue(id, LumpetStat::ValueAddtive, skillLv);
    addtiveValueText->SetText(Tr("str_skill_desc_1") + " " + LumpetDisplay::Percent(bonus));
    ShowPassiveSkill(*basic, LumpetStat::MoveSpeed, MovePanel);
    ShowPassiveSkill(*basic, LumpetStat::SlotSpeed, SlotPanel);
    ShowActiveSkill(*basic, level);
}

void PopupLumpetShopInfo::ShowButtons(const LumpetBasicData& basic) const {
    const auto owned = LumpetDisplay::Owned(id);
    const auto offer = Tables::GetTable<Kestovan::ShopLumpet>()->GetData(id);
    // Only an owned Lumpet can have a level cost, which is why a set `cost` also proves that
    // `owned` may be read below.
    const auto cost = owned ? ProjectUtility::GetLumpetLevelCost(basic.lumpet_grade, owned->LumpetLv) : std::nullopt;
    // Hiring needs a shop row and is closed in an event, as is dismissing; levelling stays open
    // there. At `max_level` the level button disappears even if a cost is found.
    buyBtn->SetActive(!owned && offer && !LumpetDisplay::InEvent());
    lvUpBtn->SetActive(cost && owned->LumpetLv < basic.max_level);
    fireBtn->SetActive(owned && !LumpetDisplay::InEvent());

    if (cost) {
        LumpetDisplay::ShowPrice(lvCostImg, lvCostText, *cost);
        // A price that can't be paid leaves the button visible but disabled, and the red dot goes
        // with it.
        lvUpBtn->SetInteractable(cost->IsAffordable());
        lvUpRedDot->SetActive(cost->IsAffordable());
    }
    if (offer) {
        const ProjectUtility::LumpetPrice price{offer->cost_type, offer->cost_id, offer->cost_value};
        LumpetDisplay::ShowPrice(hireCostImg, hireCostText, price);
        buyBtn->SetInteractable(price.IsAffordable());
    }
}

void PopupLumpetShopInfo::ShowPassiveSkill(const LumpetBasicData& basic, LumpetStat stat, Panel panel) const {
    const auto skill = LumpetDisplay::PassiveSkill(basic, stat);
    // The panel is switched in both directions, since the same screen may have shown a Lumpet with
    // other skills before.
    statPanels.at(panel)->SetActive(static_cast<bool>(skill));
    if (!skill)
        return;
    int skillLv = 0;
    // This call also fills `skillLv`, so it must come before the title is built.
    const int value = ProjectUtility::GetLumpetStatValue(id, stat, skillLv);
    FillPanel(panel, *skill, TitleOf(*skill, skillLv), LumpetDisplay::DescribePassive(*skill, stat, value));
}

void PopupLumpetShopInfo::ShowActiveSkill(const LumpetBasicData& basic, int level) const {
    const auto skill = LumpetDisplay::Skill(basic.lumpet_skill);
    // The level is worked out from the Lumpet's level given here, so for one not owned it is the
    // skill level at level 1. An empty result hides the panel, just as a missing skill does.
    const auto skillLv = ProjectUtility::GetLumpetSkillLevel(id, level, LumpetStat::Probability);
    statPanels.at(ActivePanel)->SetActive(skill && skillLv);
    // Hidden first, so that the early returns below can't leave the previous Lumpet's tower skill
    // in view.
    statPanels.at(TowerPanel)->SetActive(false);
    if (!skill || !skillLv)
        return;
    FillPanel(ActivePanel, *skill, TitleOf(*skill, *skillLv), LumpetDisplay::DescribeActive(*skill));

    const auto towerSkill = Tables::GetTable<Kestovan::TowerSkill>()->GetData(basic.tower_skill);
    showTowerSkill->SetActive(static_cast<bool>(towerSkill));
    if (!towerSkill)
        return;
    // The description takes cooltime, duration and the first argument, in that order; a skill
    // without arguments shows 0 for the last.
    const int strength = towerSkill->args.empty() ? 0 : towerSkill->args.front();
    // The text is filled even if the panel stays hidden, because `OnClickShowTowerSkill` only
    // switches the panel on. The icon is that of the active skill.
    FillPanel(TowerPanel, *skill, Tr(towerSkill->name),
              Tr(towerSkill->desc, towerSkill->cooltime, towerSkill->duration, strength));
    // Picking a team for the tower, the player wants the tower skill first.
    const auto team = Screens().GetUI<PopupTowerLumpetSelect>();
    statPanels.at(TowerPanel)->SetActive(team && team->IsShown());
}

void PopupLumpetShopInfo::FillPanel(Panel panel, const LumpetSkillData& iconOf, const std::string& title,
                                    const std::string& description) const {
    // Icons are shifted by one against the texts: `MovePanel` is 0 and takes icon 1, `TowerPanel`
    // is 3 and takes icon 4.
    LumpetDisplay::ShowSkillIcon(statIcons.at(panel + 1), iconOf);
    statTitleTexts.at(panel)->SetText(title);
    statDescTexts.at(panel)->SetText(description);
}

void PopupLumpetShopInfo::OnClickHire() {
    // A hire that doesn't go through keeps the screen open with its contents unchanged.
    if (ProjectUtility::LumpetHireCheck(id))
        Hide();
}

void PopupLumpetShopInfo::OnClickLvUp() const {
    // The cost, the buttons and the skill levels may all differ at the new level, so the whole lot
    // is filled again.
    if (ProjectUtility::LumpetUpgradeCheck(id))
        UpdateStat();
}

void PopupLumpetShopInfo::OnClickFire() {
    Screens().OpenUI<PopupLumpetFireWarning>(
        this, [this](const Ref<PopupLumpetFireWarning>& warning) { warning->Set(id); },
        [this] {
            // Ownership tells whether the Lumpet was really dismissed; if the player still has it,
            // this screen stays.
            if (!LumpetDisplay::Owned(id))
                Hide();
        });
}

void PopupLumpetShopInfo::OpenSkillInfo(LumpetStat stat) {
    Screens().OpenUI<PopupLumpetSkillInfo>(
        this, [this, stat](const Ref<PopupLumpetSkillInfo>& popup) { popup->Init(id, stat); });
}
