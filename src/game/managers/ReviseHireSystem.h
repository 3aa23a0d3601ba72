#pragma once

// The hire board sells manager cards from three rows of three; the second and third rows are bought with gems. Within a
// period the open rows can be drawn again, at first for free and then for ever more gems. The board itself is the
// record `ReviseHireCardData`, and its screens are in hire/. Times are seconds.

#include "engine/base/Lifetime.h"
#include "game/managers/Countdown.h"

#include <vector>

class ReviseHireCardData;

/// Holds the hire board's settings and counts its period down.
class ReviseHireSystem : public Mortal {
public:
    void Init();
    /// Once a frame. Ending the period is the popup's business.
    void Update();

    /// The grade that a roll below the sum of the weights stands for; 0 without weights. A weight stands for the grade
    /// of its place in the list, so that two grades of equal weight both come up.
    int GradeOfRoll(int roll) const;

    int NormalHireRatio = 0;
    int RareHireRatio = 0;
    int UniqueHireRatio = 0;
    /// Those three, in the order of their grades.
    std::vector<int> GachaRatioList;
    /// The prices of the second and the third row.
    int hire_addslot_gem1 = 0;
    int hire_addslot_gem2 = 0;
    int hire_cooltime = 0;
    /// Free draws in a period, and the step by which the price of the others grows.
    int hire_reset_btn_ads = 0;
    int hire_reset_btn_gem = 0;

private:
    SecondBeat beat;
};

/// The board of the record set in play.
ReviseHireCardData& HireBoard();
