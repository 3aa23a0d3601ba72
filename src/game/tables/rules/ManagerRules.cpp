/*
 * These rules check that managers, their buffs and the card draws agree, so that a draw can always
 * end in a manager. Buffs are checked first on their own and then from the facilities and managers
 * that use them. CanDraw answers the main question for random groups, guaranteed packs and quest
 * rewards, and the quest rule narrows it to managers who work on the quest's stage. Main and event
 * managers are kept apart by show_type throughout, so a match on the wrong side does not count.
 */
#include "game/core/Config.h"
#include "game/tables/FacilityTables.h"
#include "game/tables/ManagerTables.h"
#include "game/tables/QuestTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/rules/ContentCheck.h"

#include <algorithm>
#include <functional>

namespace Kestovan {

namespace {

// The values are the table's own and are not consecutive: 4 has no name here, yet it lies inside
// the range that BuffsAreComplete accepts.
enum BuffType { ValueBuff = 1, ManagerBuff = 2, BoostBuff = 3, SpeedBuff = 5, LastBuffType = 6 };
enum BuffTarget { OneFacility = 1, AllFacilities = 2 };

constexpr int FirstManager = 1001;
constexpr int GradeKeyFactor = 100;
constexpr int AnyManagerType = 0;

void CheckFacilityBuff(ContentCheck& check, Place place, int idx, BuffType type) {
    const auto buff = check.Refers<Buff>(place, idx);
    // The type is compared only when the row was found, because there is nothing to read from a
    // missing buff.
    if (buff && (buff->buff_type != type || buff->target_type != OneFacility))
        check.Report(place, fmt::format("buff {} must be of type {} and aim at one facility", idx, int{type}));
}

/// Whether a draw from `group` that lands on this grade and type has a manager to give.
bool CanDraw(const ContentCheck& check, int group, int grade, int type,
             const std::function<bool(const ManagerBasicData&)>& isAllowed = {}) {
    // The group number alone decides the side: from EventADPack upwards a draw gives event
    // managers, below it main ones.
    const int showType = group >= Config::CardType::EventADPack ? 1 : 0;
    const auto fits = [&](const ManagerBasicData& manager) {
        // Managers of type EventGacha are left out even when any type is allowed. A draw for grade
        // 2 and type 0 therefore needs some other manager of grade 2 on the right side.
        return manager.show_type == showType && manager.manage_grade == grade &&
               manager.manage_type != Config::ManagerType::EventGacha &&
               (type == AnyManagerType || manager.manage_type == type) && (!isAllowed || isAllowed(manager));
    };
    // An empty manager table counts as a yes, otherwise every entry of every group would be
    // reported for one missing table.
    return check.Rows<ManagerBasic>().empty() || check.Get<ManagerBasic>().Find(fits);
}

} // namespace

CONTENT_RULE(BuffsAreComplete) {
    for (const BuffData& buff : check.Rows<Buff>()) {
        check.Text(buff, buff.buff_name);
        check.Sprite(buff, {"Dynamic"}, buff.buff_icon);
        check.Expect(buff, buff.buff_type >= ValueBuff && buff.buff_type <= LastBuffType, "this is not a buff type");
        // For these two types 2000 passes and 1500 fails; the other types may hold fractions of a
        // thousand.
        if (buff.buff_type == ValueBuff || buff.buff_type == BoostBuff)
            check.Expect(buff, buff.buff_value % 1000 == 0, "this buff's value is whole thousands");
    }
    if (const auto boost = check.Needs<Buff>(Config::BoostBuffIdx))
        check.Expect(*boost,
                     boost->buff_type == BoostBuff && boost->target_type == AllFacilities && boost->target_idx == -1,
                     "the boost is type 3, target type 2, target -1");
}

CONTENT_RULE(ManagersAndSetsHaveTheirOwnBuffs) {
    // The set buffs are gathered from all facilities before any manager is looked at, since the
    // last check needs the complete list. Both kinds are SpeedBuff rows aimed at one facility, so
    // only this list can show that a skill and a set share one.
    std::set<int> setBuffs;
    for (const FacilityBasicData& facility : check.Rows<FacilityBasic>())
        for (const int idx : {facility.synergy_buff_idx_2count, facility.synergy_buff_idx_3count})
            if (idx > 0) {
                setBuffs.insert(idx);
                CheckFacilityBuff(check, facility, idx, SpeedBuff);
            }
    for (const ManagerBasicData& manager : check.Rows<ManagerBasic>()) {
        // The ordinary buff is required, so it is checked without a guard, while the skill buff
        // below is optional.
        CheckFacilityBuff(check, manager, manager.buff_idx, ManagerBuff);
        if (manager.skill_buff_idx < 1)
            continue;
        CheckFacilityBuff(check, manager, manager.skill_buff_idx, SpeedBuff);
        check.Expect(manager, !setBuffs.contains(manager.skill_buff_idx), "no skill uses a set's buff");
    }
}

CONTENT_RULE(ManagersAreComplete) {
    check.Needs<ManagerBasic>(FirstManager);
    for (const ManagerBasicData& manager : check.Rows<ManagerBasic>()) {
        // The idx and show_type must tell the same story, because draws and exchanges choose their
        // side by show_type alone.
        check.Expect(manager,
                     manager.manager_idx >= 2 && manager.show_type == (manager.manager_idx > LastMainManager ? 1 : 0),
                     "main managers are 2 to 9999 with show_type 0, event managers 10000 and up with 1");
        check.Expect(manager, manager.point >= 1, "a card is worth at least one point");
        check.Refers<FacilityBasic>(manager, manager.facility_idx);
        check.Text(manager, manager.name);
        check.Text(manager, manager.script);
        check.Sprite(manager, {"Manager"}, manager.manager_icon);
        check.Sprite(manager, {"Manager"}, manager.manager_slot_icon);
        check.Template(manager, manager.ingame_prefab_path);
        check.Cost(manager, Config::RewardType::Currency, manager.hire_type);
        // The upgrade table keys grades in hundreds: a manager of grade 3 with max_level 50 needs
        // the row (300, 50). Only the top level is looked up, as the run check at the end of this
        // rule covers the levels from 1.
        check.Expect(
            manager,
            bool{check.Get<ManagerUpgrade>().GetData(manager.manage_grade * GradeKeyFactor, manager.max_level)},
            "ManagerUpgrade has (grade x 100, level) up to max_level");
    }
    for (const auto& [grade, levels] : check.Groups<ManagerUpgrade>(&ManagerUpgradeData::grade))
        check.RunsFrom(levels, &ManagerUpgradeData::level, 1);
}

CONTENT_RULE(TheExchangeHasEveryGrade) {
    for (const ManagerCardFacilityData& offer : check.Rows<ManagerCardFacility>()) {
        check.Refers<FacilityBasic>(offer, offer.idx);
        check.Expect(offer, offer.type == 1 || offer.type == 2, "the type is 1 (main) or 2 (event)");
        // A multiset keeps duplicates, so a facility with grades 1, 2, 2 and 3 is reported; a
        // plain set would hide the second manager of grade 2.
        std::multiset<int> grades;
        for (const auto* manager : check.Get<ManagerBasic>().Where(&ManagerBasicData::facility_idx, offer.idx))
            if (manager->show_type == offer.type - 1)
                grades.insert(manager->manage_grade);
        check.Expect(offer, grades == std::multiset{1, 2, 3}, "an exchange facility has one manager of each grade");
    }
}

CONTENT_RULE(EveryDrawGivesACard) {
    for (const auto& [group, entries] : check.Groups<RandomCard>(&RandomCardData::random_idx)) {
        // The draw takes one chance from its last entry.
        check.Expect(*entries.back(), entries.back()->ratio >= 2, "a group's last weight is at least 2");
        for (const RandomCardData* entry : entries)
            check.Expect(*entry, CanDraw(check, group, entry->grade, entry->manage_type),
                         "no manager has this grade and type");
    }
    for (const ShopCardpackData& pack : check.Rows<ShopCardpack>())
        if (pack.guarantee_manager_type >= 0 && pack.guarantee_grade != -1)
            check.Expect(pack, CanDraw(check, pack.random_card_idx, pack.guarantee_grade, pack.guarantee_manager_type),
                         "no manager has the guaranteed grade and type");
}

CONTENT_RULE(QuestPacksDrawManagersOfTheirStage) {
    for (const StageQuestData& quest : check.Rows<StageQuest>()) {
        const auto floors = check.Get<FacilityStage>().Where(&FacilityStageData::stage, quest.stage);
        // Quests that pay something other than cards have no draw to check, and a stage without
        // facility rows gives nothing to compare with.
        if (quest.reward_type != Config::RewardType::Card || floors.empty())
            continue;
        // A manager belongs to the stage when his facility is among its floors. This is stricter
        // than EveryDrawGivesACard, which accepts a manager from anywhere.
        const auto worksHere = [&](const ManagerBasicData& manager) {
            return std::ranges::count(floors, manager.facility_idx, &FacilityStageData::facility_idx) > 0;
        };
        // Each entry must succeed by itself: if the pack can draw grade 3 but the stage's managers
        // are of grades 1 and 2, the quest is reported even though its other entries fit.
        for (const auto* entry : check.Get<RandomCard>().Where(&RandomCardData::random_idx, quest.reward_idx))
            check.Expect(quest, CanDraw(check, quest.reward_idx, entry->grade, entry->manage_type, worksHere),
                         "this pack can draw a grade and type that no manager of the stage has");
    }
}

} // namespace Kestovan
