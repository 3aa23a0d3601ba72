/*
 * Fills the parts that all Lumpet cells share: picture, type, grade, name and skills. Init stores
 * the ids, loads the row and ends in the virtual InitStat, where a derived cell chooses its texts
 * and hands them to ShowStats. Many parts are optional, so one class serves several layouts.
 */
#include "game/lumpets/screens/ItemLumpetListBase.h"

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Utility.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/lumpets/screens/PopupLumpetShopInfo.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(ItemLumpetList)

void ItemLumpetListBase::OnCreate() {
    infoBtn->OnClick.Subscribe(this, [this] { OnClickInfo(); });
}

void ItemLumpetListBase::Init(int id, int slot) {
    lumpetId = id;
    if (slot > 0)
        slotId = slot;
    // Comes before both early returns, so that a covered cell doesn't keep the previous Lumpet's
    // performer.
    performer.Release();
    if (id < 1) {
        // Init only raises the cover; lowering it is up to the derived cell. The earlier basicData
        // stays, so lumpetId tells whether the cell is filled.
        ShowCover(true);
        return;
    }
    basicData = LumpetDisplay::Basic(id);
    if (!basicData)
        return;

    // A still picture wins over the animated one, which is loaded only in layouts without it. The
    // animation starts from the callback, once loading is done.
    if (img) {
        img->SetSprite(Config::GetLumpetIconImg(basicData->icon));
        img->SetActive(true);
    } else if (IconRoot) {
        performer.Load(*basicData, IconRoot, DisplayIconImg, [this] { RandomPlaySpriteAnimation(); });
    }
    const int grade = basicData->lumpet_grade;
    rpsType->Init(static_cast<Config::Rps>(basicData->lumpet_type));
    if (gradeText)
        gradeText->SetText(ProjectUtility::GetLumpetGradeText(grade));
    if (gradeFrame)
        gradeFrame->color = Config::GetLumpetGradeFrameColor(grade);
    if (gradeBg)
        gradeBg->color = Config::GetLumpetGradeBGColor(grade);
    // Last, because the overrides read lumpetId and basicData.
    InitStat();
}

void ItemLumpetListBase::InitStat() {
    const std::string first = LumpetDisplay::LevelText(1);
    ShowStats({"+" + LumpetDisplay::Percent(basicData->value_additive), first, first, first});
}

void ItemLumpetListBase::ShowStats(const StatTexts& values) const {
    const auto show = [](int skillIdx, const Ref<Image>& icon, const std::vector<Ref<Text>>& texts,
                         const std::string& value) {
        const auto row = LumpetDisplay::Skill(skillIdx);
        // A missing skill row leaves that icon and its texts as they were.
        if (!row)
            return;
        LumpetDisplay::ShowSkillIcon(icon, *row);
        if (texts.size() > 1)
            texts.front()->SetText(Tr(row->name));
        texts.back()->SetText(value);
    };
    lumpetName->SetText(Tr(basicData->name));
    show(basicData->lumpet_value_skill, skillIcon.at(0), power, values.value);
    show(basicData->lumpet_slot_skill, skillIcon.at(1), lumpetSpeed, values.work);
    show(basicData->lumpet_move_skill, skillIcon.at(2), moveSpeed, values.move);

    // Strictly above Rare, so a Rare Lumpet has no active skill shown. The fourth icon is needed
    // only for higher grades, but the first three must exist in each layout, as `at` throws
    // otherwise.
    const bool hasActiveSkill = basicData->lumpet_grade > Config::ManagerGrade::Rare;
    skillGroup->SetActive(hasActiveSkill);
    if (hasActiveSkill)
        show(basicData->lumpet_skill, skillIcon.at(3), skill, values.active);
}

void ItemLumpetListBase::ShowCover(bool covered) const {
    Kestovan::Utility::SetActiveCheck(unlockObj, !covered);
    Kestovan::Utility::SetActiveCheck(lockObj, covered);
}

void ItemLumpetListBase::OnClickInfo() {
    Screens().OpenUI<PopupLumpetShopInfo>();
}
