#pragma once

#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/FacilityData.h"
#include "game/userdata/records/ManagerData.h"
#include "game/userdata/records/StageData.h"
#include "support/GameTest.h"

/// A game on stage 2 with a few managers of known strength in place of the real ones. 1, 2 and 3 belong to the bakery,
/// 4 belongs nowhere, 5 is a roulette manager and 6 has no buff.
class ManagerFixture : public GameTest {
protected:
    static constexpr int Bakery = 1000;
    static constexpr int Exit = 200;

    void SetUp() override {
        Play("stage 2");
        ReplaceManagers();
    }

    static void ReplaceManagers() {
        Replace("ManagerBasic", "manager_idx,facility_idx,buff_idx,skill_buff_idx,max_level,manage_type,manage_grade\n"
                                "1,1000,1,9,2,3,1\n2,1000,2,0,2,3,1\n3,1000,3,0,2,3,1\n4,0,4,0,2,3,1\n"
                                "5,1000,1,9,2,4,1\n6,1000,0,0,2,3,1");
        Replace("ManagerUpgrade", "grade,level,bonus_value,upgrade_cost,need_card_count\n100,1,0,10,2\n100,2,50,0,0");
        Replace("Buff", "buff_idx,buff_type,target_type,buff_value\n1,2,1,150\n2,2,1,125\n3,2,1,375\n4,2,1,1000\n"
                        "9,5,1,100\n31000,5,1,259\n41000,1,1,2000");
    }

    static void Replace(std::string_view table, std::string_view csv) {
        Kestovan::Tables::Instance()->set.Replace(table, csv);
    }
    static FacilityData& Record(int facility) { return *CurMode().StageData->GetFacility(facility); }
    static ManagerData& Own(int manager, int level = 1) {
        CurMode().ManagerData.Add(std::make_shared<ManagerData>(manager, 0, level));
        return *CurMode().FindManager(manager);
    }
};
