#pragma once

// Which managers come out of a pack. A pack's `RandomCard` rows are weighted entries of a grade and a type; each card
// draws one entry, and then one of the managers that fit it.

#include <array>
#include <vector>

/// How the cards of an opening are chosen.
enum class CardOpenType {
    /// Drawn among all the managers of the mode.
    AllFacility = 1,
    /// Drawn among those whose facility is on the current stage.
    UserFacility,
    /// Copies of one manager.
    SelectCard,
    /// One of each of a list.
    SelectCards,
};

namespace CardDraw {

constexpr int AnyType = 0;
constexpr int NoGuarantee = -1;

struct GachaData {
    /// The `RandomCard` group that it belongs to.
    int ItemIdx = 0;
    int manager_type = AnyType;
    int grade = 0;
    int ratio = 0;
};

/// What the first card of a draw is sure to be.
struct Guarantee {
    int grade = NoGuarantee;
    int type = NoGuarantee;
};

std::vector<GachaData> Entries(int group);
/// The weighted pick; nothing from no entries. The first entry has one chance more than its weight, the last one less.
const GachaData* RandomGacha(const std::vector<GachaData>& entries);
/// Whole percentages of the grades 1, 2 and 3.
std::array<int, 3> Odds(int group);

/// Manager indexes in the order drawn. An entry that no manager fits gives no card.
std::vector<int> FromAllFacilities(int group, int count, Guarantee guarantee = {});
std::vector<int> FromUserFacilities(int group, int count);
/// Cards that are named, not drawn. A manager that the tables lack gives none.
std::vector<int> GetSelectCard(int managerIdx, int count);
std::vector<int> GetSelectCards(std::vector<int> managers);

} // namespace CardDraw
