#pragma once

/// What a stage quest counts: the `quest_type` of its row.
struct QuestKind {
    enum Value : int {
        FacilityLevel = 1,
        AllFacilityLevels,
        CurrencySpent,
        CurrencyEarned,
        PacksOpened,
        ManagersPlaced,
        ManagersOnFacility,
        SlotsOnFacility,
        SlotsAdded,
        ManagerLevelUps,
        ManagersAtLevel,
        CardsGained,
        FacilityAutomated,
        RouletteSpins,
        FacilitiesAutomated,
    };
};
