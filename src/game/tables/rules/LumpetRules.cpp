/*
 * These rules hold the Lumpet tables together: each Lumpet with its skills, levels and shop row,
 * and each slot with the thing that opens it. Small helpers turn a skill type or an opening type
 * into what its row must contain, and the rules compare the rows with that. Some checks lean on
 * others, as when the last level of a grade is taken as its highest because another rule makes the
 * levels run without gaps. Nothing is stored between rules, and a failed check is reported while
 * the remaining rows are still read.
 */
#include "game/core/Config.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/IslandTables.h"
#include "game/tables/LumpetSlotExtention.h"
#include "game/tables/LumpetTables.h"
#include "game/tables/SharedTables.h"
#include "game/tables/StageTables.h"
#include "game/tables/TowerTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>

namespace Kestovan {

namespace {

using LumpetSlotExtention::FirstEventSlot;

constexpr int ReservedLumpet = 99999;
constexpr int TutorialLumpet = 10;
// This is the idx of a row in LumpetSkill, not a skill type: Absorb as a type is 7, and type 9 is
// Money.
constexpr int AbsorbSkillRow = 9;
constexpr int TopGrade = 3;

// The numbers are those of the type column, from Passive at 1 to Buffer at 11. The range check in
// ActiveSkillsCanFire uses the first and last names, so a type added after Buffer needs that bound
// moved.
enum Skill { Passive = 1, UnSeen, Copy, Dice, Speed, Influencer, Absorb, Flower, Money, Sale, Buffer };
enum Trigger { Born = 1, StartRun, WaitingLine, SlotWait, SlotIn, SlotOut, EndRun, EndFacility };
enum SlotOpening { ByPower = 1, ByMonument, ByCity, ByPurchase, ByStage, ByBonus, ByEventQuest, ByMonumentLevel };

/// The moments at which a kind of skill has what it acts on.
std::set<int> TriggersOf(int type) {
    // Types without a case of their own, such as Speed or Money, share the default set. Passive
    // would land there too, but the caller leaves passive skills out before asking.
    switch (type) {
    case UnSeen: return {WaitingLine};
    case Copy: return {StartRun};
    case Sale:
    case Absorb: return {SlotIn};
    case Influencer: return {SlotWait, SlotIn, SlotOut};
    case Dice: return {EndRun, EndFacility};
    default: return {Born, StartRun, EndRun};
    }
}

// The result is a minimum, not an exact count: a Speed skill with three args passes and one with a
// single arg fails.
size_t ArgumentsOf(int type) {
    switch (type) {
    case Flower:
    case Buffer: return 3;
    case Speed: return 2;
    case Money:
    case Sale: return 1;
    default: return 0;
    }
}

void CheckSkillsOf(ContentCheck& check, const LumpetBasicData& lumpet) {
    int stat = 0;
    // The order of this list is part of the rule: the value skill must follow stat 0, the move
    // skill stat 1 and the slot skill stat 2, so two swapped skills are reported although both are
    // passive.
    for (const int idx : {lumpet.lumpet_value_skill, lumpet.lumpet_move_skill, lumpet.lumpet_slot_skill}) {
        const auto skill = check.Get<LumpetSkill>().GetData(idx);
        check.Expect(lumpet, skill && skill->type == Passive && skill->follow_stat_type == stat++,
                     "a Lumpet has three passive skills, for stats 0, 1 and 2");
    }
    // Below the top grade a tower skill is optional, but a positive idx must name a real row. The
    // return keeps these Lumpets from the demands made on grade 3.
    if (lumpet.lumpet_grade != TopGrade) {
        check.Expect(lumpet, lumpet.lumpet_skill <= 0, "only grade 3 shows an active skill");
        if (lumpet.tower_skill > 0)
            check.Refers<TowerSkill>(lumpet, lumpet.tower_skill);
        return;
    }
    const auto active = check.Get<LumpetSkill>().GetData(lumpet.lumpet_skill);
    // The lookup may find nothing, so the row is tested before its type is read. A passive skill
    // in this column fails just like a missing one.
    check.Expect(lumpet, active && active->type != Passive, "grade 3 has an active skill");
    const auto towerSkill = check.Get<TowerSkill>().GetData(lumpet.tower_skill);
    check.Expect(lumpet, towerSkill && !towerSkill->args.empty(), "grade 3 has a TowerSkill row with an argument");
}

// A power of 1 counts as open because power levels start at 1, while a stage, bonus or quest
// condition must be 0 or less. The other types always need something first, so they return false.
bool IsOpenAtOnce(const LumpetSlotData& slot) {
    switch (slot.slot_open_type) {
    case ByPower: return slot.slot_open_type_value <= 1;
    case ByStage:
    case ByBonus:
    case ByEventQuest: return slot.slot_open_type_value <= 0;
    default: return false;
    }
}

void CheckOpening(ContentCheck& check, const LumpetSlotData& slot) {
    switch (slot.slot_open_type) {
    // A value of 0 means no wait, and there is no level 0 to look up, so it is checked as level 1.
    // The stage case does the same.
    case ByPower: check.Refers<LumpetPower>(slot, std::max(slot.slot_open_type_value, 1)); break;
    case ByMonument: check.Refers<MonumentList>(slot, slot.slot_open_type_value); break;
    case ByCity: check.Refers<CityList>(slot, slot.slot_open_type_value); break;
    case ByPurchase: check.Cost(slot, Config::RewardType::Currency, slot.slot_open_type_id); break;
    case ByStage: check.Refers<StageSet>(slot, std::max(slot.slot_open_type_value, 1)); break;
    case ByBonus: break;
    case ByEventQuest:
        check.Expect(slot, slot.idx >= FirstEventSlot, "only an event's slot opens by its quests");
        break;
    // Here the monument is named by slot_open_type_id, unlike ByMonument, which names it in
    // slot_open_type_value.
    case ByMonumentLevel: check.Refers<MonumentList>(slot, slot.slot_open_type_id); break;
    default: check.Report(slot, "a slot of this type never opens");
    }
}

} // namespace

CONTENT_RULE(LumpetsAreComplete) {
    for (const LumpetBasicData& lumpet : check.Rows<LumpetBasic>()) {
        if (lumpet.idx == ReservedLumpet)
            continue;
        check.Text(lumpet, lumpet.name);
        check.Sprite(lumpet, {"LumpetIcon"}, lumpet.icon);
        check.Template(lumpet, lumpet.lumpit_prefab);
        check.Expect(lumpet, lumpet.lumpet_type >= 1 && lumpet.lumpet_type <= 3, "the battle type is 1, 2 or 3");
        // The shop rule checks the opposite direction, so together they leave neither a Lumpet
        // without a price nor a price without a Lumpet.
        check.Expect(lumpet, bool{check.Get<ShopLumpet>().GetData(lumpet.idx)}, "a Lumpet has a ShopLumpet row");
        const auto levels = check.Get<LumpetUpgrade>().Where(&LumpetUpgradeData::grade, lumpet.lumpet_grade);
        // A grade has one level list, so its Lumpets must agree on max_level: if the list ends at
        // 30, one with 25 fails as surely as one with 35.
        check.Expect(lumpet, !levels.empty() && levels.back()->level == lumpet.max_level,
                     "LumpetUpgrade ends exactly at max_level");
        CheckSkillsOf(check, lumpet);
    }
}

CONTENT_RULE(TunablesNameRealLumpets) {
    const Define& defines = check.Get<Define>();
    for (const std::string_view name : {"basic_lumpet_idx", "tutorial_lumpet_idx", "event_lumpet_1"})
        if (const auto row = defines.GetData(name))
            check.Refers<LumpetBasic>(*row, row->value);
    // Both tunables must be present for the comparison; if either is absent the check is skipped.
    if (const auto taught = defines.GetData("tutorial_lumpet_idx"), basic = defines.GetData("basic_lumpet_idx");
        taught && basic)
        check.Expect(*taught, taught->value == TutorialLumpet && basic->value != TutorialLumpet,
                     "the tutorial's Lumpet is 10, and is not the basic one");
}

CONTENT_RULE(ActiveSkillsCanFire) {
    if (const auto absorb = check.Needs<LumpetSkill>(AbsorbSkillRow))
        check.Expect(*absorb, absorb->type == Absorb, "skill 9 is Absorb");
    for (const LumpetSkillData& skill : check.Rows<LumpetSkill>()) {
        check.Text(skill, skill.name);
        check.Text(skill, skill.desc);
        check.Sprite(skill, {"Dynamic"}, skill.in_game_icon);
        // An unknown type is reported and a passive one passes quietly, but both skip the rest,
        // which applies to active skills only.
        if (!check.Expect(skill, skill.type >= Passive && skill.type <= Buffer, "this is not a SkillType") ||
            skill.type == Passive)
            continue;
        check.Text(skill, skill.in_game_text);
        // Passive skills use 0, 1 and 2 here, so -1 keeps an active skill apart from them.
        check.Expect(skill, skill.follow_stat_type == -1, "an active skill has follow_stat_type -1, or it never fires");
        check.Expect(skill, TriggersOf(skill.type).contains(skill.trigger_type), "this skill needs another trigger");
        check.Expect(skill, skill.args.size() >= ArgumentsOf(skill.type), "this skill needs more args");
        // For these two types the args are idxs of Buff rows, so each is looked up.
        if (skill.type == Sale || skill.type == Influencer)
            for (const int buff : skill.args)
                check.Refers<Buff>(skill, buff);
        if (skill.type == Sale)
            check.Expect(skill, skill.duration >= 2, "a sale lasts at least 2 s");
    }
}

CONTENT_RULE(LumpetLevelsHaveNoGaps) {
    for (const auto& [grade, levels] : check.Groups<LumpetUpgrade>(&LumpetUpgradeData::grade)) {
        check.RunsFrom(levels, &LumpetUpgradeData::level, 1);
        // Only the first row's costs are checked against the currencies, which is enough because
        // the loop below requires the other rows to match it.
        const LumpetUpgradeData& first = *levels.front();
        check.Cost(first, first.lv_exp_cost_type, first.lv_exp_cost_idx);
        check.Cost(first, first.event_lv_exp_cost_type, first.event_lv_exp_cost_idx);
        // The tie compares the normal and the event cost together, so a row that changes only its
        // event currency is reported as well.
        const auto currencies = [](const LumpetUpgradeData& row) {
            return std::tie(row.lv_exp_cost_type, row.lv_exp_cost_idx, row.event_lv_exp_cost_type,
                            row.event_lv_exp_cost_idx);
        };
        // A dismissal refunds the sum of the rows in the first one's currency.
        for (const LumpetUpgradeData* level : levels)
            check.Expect(*level, currencies(*level) == currencies(first), "a grade is levelled with one currency");
    }
    check.RunsFrom<LumpetPower>(&LumpetPowerData::level, 1);
    if (const auto& powers = check.Rows<LumpetPower>(); !powers.empty())
        check.Expect(powers.front(), std::ranges::is_sorted(powers, {}, &LumpetPowerData::exp),
                     "the thresholds ascend");
}

CONTENT_RULE(SlotsOpen) {
    const LumpetSlot& slots = check.Get<LumpetSlot>();
    // The main and the event slots are two separate runs. Each must be without gaps, but the
    // numbers between the last main slot and FirstEventSlot may stay unused.
    check.RunsFrom(slots.Where([](const auto& slot) { return slot.idx < FirstEventSlot; }), &LumpetSlotData::idx, 1);
    check.RunsFrom(slots.Where([](const auto& slot) { return slot.idx >= FirstEventSlot; }), &LumpetSlotData::idx,
                   FirstEventSlot);
    for (const LumpetSlotData& slot : slots.DataList()) {
        check.Text(slot, slot.slot_name);
        CheckOpening(check, slot);
        // A player starts each run with a usable slot. ByPower with value 1 passes here; value 2
        // fails, and so does a purchase at whatever price.
        if (slot.idx == 1 || slot.idx == FirstEventSlot)
            check.Expect(slot, IsOpenAtOnce(slot), "the first slot is open at once");
    }
}

CONTENT_RULE(TheLumpetShopHasPricesAndOdds) {
    for (const ShopLumpetData& price : check.Rows<ShopLumpet>()) {
        check.Refers<LumpetBasic>(price, price.idx);
        check.Cost(price, price.cost_type, price.cost_id);
    }
    check.RunsFrom<ShopLumpetGacha>(&ShopLumpetGachaData::level, 1);
    for (const ShopLumpetGachaData& level : check.Rows<ShopLumpetGacha>()) {
        // The three weights are parts of 1000, so 700, 250 and 50 pass while 700, 250 and 40 would
        // leave 10 unassigned.
        check.Expect(level, level.c_class + level.b_class + level.a_class == 1000, "the weights sum to 1000");
        check.Cost(level, level.cost_type_0, level.cost_id_0);
        check.Cost(level, level.cost_type_1, level.cost_id_1);
    }
}

} // namespace Kestovan
