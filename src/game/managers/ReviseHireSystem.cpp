/*
 * Loads the hire board's settings by name, refreshes the board's remaining time once per beat, and
 * turns a roll into a grade. `Init` has to come first: until then the weight list is empty and
 * `GradeOfRoll` gives 0.
 */
#include "game/managers/ReviseHireSystem.h"

#include "game/core/Config.h"
#include "game/core/TimeSystem.h"
#include "game/managers/Countdown.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ReviseHireCardData.h"

ReviseHireCardData& HireBoard() {
    return *CurMode().ReviseHierCardDatas;
}

void ReviseHireSystem::Init() {
    NormalHireRatio = DefineValue("hire_manager_normal");
    RareHireRatio = DefineValue("hire_manager_rare");
    UniqueHireRatio = DefineValue("hire_manager_unique");
    // The order matters, as `GradeOfRoll` takes a weight's place for its grade.
    GachaRatioList = {NormalHireRatio, RareHireRatio, UniqueHireRatio};
    hire_addslot_gem1 = DefineValue("hire_addslot_gem1");
    hire_addslot_gem2 = DefineValue("hire_addslot_gem2");
    hire_cooltime = DefineValue("hire_cooltime");
    hire_reset_btn_ads = DefineValue("hire_reset_btn_ads");
    hire_reset_btn_gem = DefineValue("hire_reset_btn_gem");
}

void ReviseHireSystem::Update() {
    if (!beat.Tick() || !UserData().CurMode)
        return;
    ReviseHireCardData& board = HireBoard();
    if (board.InitHireCreateTime.IsSet())
        board.AdRemainTimeProperty.Set(TimeSystem::SecondsLeft(board.InitHireCreateTime, hire_cooltime));
}

int ReviseHireSystem::GradeOfRoll(int roll) const {
    int grade = Config::ManagerGrade::Noraml;
    for (const int weight : GachaRatioList) {
        // With weights 70, 25 and 5, a roll of 80 passes the first, becomes 10 and stops at the
        // second, one grade above `Noraml`.
        if (weight >= roll)
            return grade;
        roll -= weight;
        ++grade;
    }
    return 0;
}
