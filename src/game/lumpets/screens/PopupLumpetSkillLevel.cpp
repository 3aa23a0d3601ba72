/*
 * Compares the skill levels before and after a Lumpet's level-up, one row for each of two passive
 * skills. It reads the Lumpet's current state, so the new level must be recorded before `Set` is
 * called.
 */
#include "game/lumpets/screens/PopupLumpetSkillLevel.h"

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "game/core/ConfigAsset.h"
#include "game/lumpets/LumpetUtility.h"
#include "game/lumpets/screens/LumpetDisplay.h"
#include "game/skills/SkillTypes.h"
#include "game/tables/LocalizeExtention.h"

REGISTER_COMPONENT(PopupLumpetSkillLevel)

void PopupLumpetSkillLevel::Set(int lumpetIdx, int lv) const {
    const auto basic = LumpetDisplay::Basic(lumpetIdx);
    if (!basic)
        return;
    lumpetGradeImg->color = Config::GetLumpetGradeBGColor(basic->lumpet_grade);
    nameText->SetText(Tr(basic->name));
    lvText->SetText(Tr("str_lumpet_list_skill_open", lv));
    lumpetImg->SetSprite(Config::GetLumpetIconImg(basic->icon));

    const auto compare = [&](LumpetStat stat, const Ref<Text>& prevText, const Ref<Text>& newText,
                             const Ref<Node>& row) {
        const auto skill = LumpetDisplay::PassiveSkill(*basic, stat);
        // A missing skill hides its whole row, and its texts are left alone.
        row->SetActive(static_cast<bool>(skill));
        if (!skill)
            return;
        int before = 0;
        int now = 0;
        // Only the skill level written to the third argument matters here; the returned value is
        // dropped. The extra `true` asks for the level before.
        ProjectUtility::GetLumpetStatValue(lumpetIdx, stat, before, true);
        ProjectUtility::GetLumpetStatValue(lumpetIdx, stat, now);
        prevText->SetText(Tr("str_lumpet_skill_lvup_desc", Tr(skill->name), before));
        // Going from 1 to 2 takes the second wording, while 2 and 2 repeats the plain one, so only
        // a real rise stands out.
        newText->SetText(
            Tr(before < now ? "str_lumpet_skill_lvup_desc2" : "str_lumpet_skill_lvup_desc", Tr(skill->name), now));
    };
    compare(LumpetStat::MoveSpeed, prevLvText1, newLvText1, skillRow1);
    compare(LumpetStat::SlotSpeed, prevLvText2, newLvText2, skillRow2);
}
