/*
 * Turns a pack's weighted rows into manager indexes. A group's entries are read once per draw, one
 * entry is rolled for each card, and the managers that fit its grade and type are then picked from
 * evenly. Odds works from the same entries, so it follows a change in the table. Nothing here
 * grants a card or takes a price; the caller does that with the indexes it gets back.
 */
#include "game/shop/packs/CardDraw.h"

#include "engine/Engine.h"
#include "engine/base/Math.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/shop/ShopUtility.h"
#include "game/tables/ManagerTables.h"
#include "game/userdata/UserDataSystem.h"

using Kestovan::ManagerBasicData;

namespace CardDraw {

namespace {

using Managers = std::vector<const ManagerBasicData*>;

int TotalWeight(const std::vector<GachaData>& entries) {
    int sum = 0;
    for (const GachaData& entry : entries)
        sum += entry.ratio;
    return sum;
}

// Draws with replacement: an entry can come up again, and its weight stays the same from card to
// card. An empty group or a count below 1 gives an empty list.
std::vector<GachaData> GetRandomCard(int group, int count) {
    const std::vector<GachaData> entries = Entries(group);
    std::vector<GachaData> drawn;
    for (int i = 0; i < count; ++i)
        if (const GachaData* const entry = RandomGacha(entries))
            drawn.push_back(*entry);
    return drawn;
}

// AnyType lets every type through except EventGacha, which is dropped whatever was asked for.
Managers Matching(int grade, int type) {
    Managers managers = ManagerCards::Listed();
    std::erase_if(managers, [=](const ManagerBasicData* manager) {
        return manager->manage_type == Config::ManagerType::EventGacha || manager->manage_grade != grade ||
               (type != AnyType && manager->manage_type != type);
    });
    return managers;
}

// The list must not be empty, since the result of the roll is used as an index at once.
int PickOne(const Managers& managers) {
    return managers[Dice().Exclusive(0, Count(managers))]->manager_idx;
}

} // namespace

std::vector<GachaData> Entries(int group) {
    std::vector<GachaData> entries;
    for (const auto* row :
         Kestovan::Tables::GetTable<Kestovan::RandomCard>()->Where(&Kestovan::RandomCardData::random_idx, group))
        entries.push_back({row->random_idx, row->manage_type, row->grade, row->ratio});
    return entries;
}

// Walks the entries, taking each weight off the roll until it reaches zero or less. With weights
// 70, 20 and 10, a roll of 75 leaves 5 after the first entry and -15 after the second, which is
// returned. The result points into the caller's vector and lives no longer than that.
const GachaData* RandomGacha(const std::vector<GachaData>& entries) {
    int roll = Dice().Exclusive(0, TotalWeight(entries));
    for (const GachaData& entry : entries) {
        roll -= entry.ratio;
        if (roll <= 0)
            return &entry;
    }
    return nullptr;
}

// Each share is cut on its own, so the three need not add up to 100: weights 1, 1 and 1 give 33,
// 33 and 33.
std::array<int, 3> Odds(int group) {
    const std::vector<GachaData> entries = Entries(group);
    std::array<int, 3> odds{};
    for (int grade = 1; grade <= Count(odds); ++grade) {
        std::vector<GachaData> ofGrade = entries;
        std::erase_if(ofGrade, [grade](const GachaData& entry) { return entry.grade != grade; });
        odds[grade - 1] =
            ProjectUtility::PercentCalculation(TotalWeight(ofGrade), static_cast<float>(TotalWeight(entries)));
    }
    return odds;
}

std::vector<int> FromAllFacilities(int group, int count, Guarantee guarantee) {
    std::vector<int> cards;
    for (const GachaData& entry : GetRandomCard(group, count)) {
        const Managers matches = Matching(entry.grade, entry.manager_type);
        if (matches.empty())
            continue;
        // The guarantee goes to the first entry that has a match, not simply to the first entry.
        // It replaces that entry's choice and is then spent, even when no manager fits it and the
        // card falls back on the ordinary matches.
        const Managers guaranteed =
            guarantee.grade == NoGuarantee ? Managers() : Matching(guarantee.grade, guarantee.type);
        guarantee.grade = NoGuarantee;
        cards.push_back(PickOne(guaranteed.empty() ? matches : guaranteed));
    }
    return cards;
}

std::vector<int> FromUserFacilities(int group, int count) {
    std::vector<int> cards;
    for (const GachaData& entry : GetRandomCard(group, count)) {
        Managers matches = Matching(entry.grade, entry.manager_type);
        // Keeps the managers whose facility has data at present; if none is left, the entry gives
        // no card and is not rolled again.
        std::erase_if(matches, [](const ManagerBasicData* manager) {
            return !GameRoot::Instance().FacilityData(manager->facility_idx);
        });
        if (!matches.empty())
            cards.push_back(PickOne(matches));
    }
    return cards;
}

std::vector<int> GetSelectCard(int managerIdx, int count) {
    // A negative count would become a huge vector size, hence the floor of 0. The parentheses
    // matter too: braces would make a list of the two numbers.
    return GetSelectCards(std::vector(std::max(count, 0), managerIdx));
}

// Order and duplicates are kept, so three copies of one index remain three cards.
std::vector<int> GetSelectCards(std::vector<int> managers) {
    std::erase_if(managers, [](int managerIdx) { return !ManagerCards::Row(managerIdx); });
    return managers;
}

} // namespace CardDraw
