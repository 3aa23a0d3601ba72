/*
 * Puts a board into its starting state. Calling `Create` again resets the time, locks and counts
 * but keeps rows that are already filled.
 */
#include "game/userdata/records/ReviseHireCardData.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "game/userdata/records/Record.h"

namespace {

constexpr int AdDraws = 3;
constexpr size_t CandidatesPerRow = 3;

} // namespace

ReviseHireCardData::ReviseHireCardData() {
    ReviseHireCardData::Create();
}

void ReviseHireCardData::Create() {
    InitHireCreateTime = DateTime();
    IsSlotLock2 = true;
    IsSlotLock3 = true;
    AdCount = AdDraws;
    GemBuyCount = 1;
    // The rows are filled together, so the first speaks for all three. Without this return, a
    // second call would grow each from 3 entries to 6.
    if (!hireIdx1.empty())
        return;
    for (std::vector<int>* const row : {&hireIdx1, &hireIdx2, &hireIdx3})
        row->insert(row->end(), CandidatesPerRow, 0);
}

Shared<IReadOnlyData> ReviseHireCardData::Clone() const {
    return std::make_shared<ReviseHireCardData>();
}
