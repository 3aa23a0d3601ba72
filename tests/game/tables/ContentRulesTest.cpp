/*
 * Feeds small tables and content files to CheckTables and compares the problems it lists with the
 * expected ones. Most of the rules are covered by the rows of Cases: the first test runs each of
 * them twice, once with a cell that must pass and once with a cell that must be reported, against
 * a content folder it has filled with a few pictures, templates and colours. The other tests cover
 * what such a pair cannot show: tables without rows, keys that are used in templates and source
 * code, and a table that fails to load.
 */
#include "engine/base/Format.h"
#include "game/tables/TableSet.h"
#include "game/tables/rules/CheckTables.h"
#include "support/ContentCopy.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Kestovan;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// A few rows in which "@" stands for the one cell that decides whether `problem` is reported.
struct Case {
    const char* problem;
    // Often lies right on the limit, so that the pair pins down where the rule turns. Thresholds
    // of 90;10 pass and 90;9 do not, so 10 and 90 are themselves allowed. With a battle of 30
    // seconds, a condition value of 29 passes and 30 does not, so the value must be strictly less.
    // A sale may start at the very minute the one above it ends: 2027-01-11 00:00 passes, a day
    // earlier overlaps and is reported.
    const char* sound;
    // Differs from the sound value in what the rule looks at, and may be the result of a sum. A
    // monster of 1000 hit points that gains 214748364 a level has 1000 + 10 * 214748364 =
    // 2147484640 at level 11, which is 993 above 2147483647; with 214748 it has 2148480. For the
    // counters, 5 percent of 199 is 9.95 and falls short of 10, while 5 percent of 200 is exactly
    // 10. The level case gets the same 200 from 100 + 100 at level 2, and only 100 at level 1.
    const char* faulty;
    // Pairs of a table's name, without ".csv", and its text, whose first line names the columns;
    // columns that a rule does not need are left out. The marker is replaced as plain text, so it
    // can stand for less or more than a cell. In "1;@" it is one entry of a list. In the eighth
    // wheel row "1,8" fills both idx and order, and "2,1" moves the row to wheel 2, leaving wheel
    // 1 with seven. It may also occur several times: eight weights of "@" add up to 8 or to 0.
    std::vector<std::pair<const char*, const char*>> tables;
};

// Two cases whose numbers need working out. For "cannot be opened", monument 1 is won in sector 1
// and gives 10 levels, and monument 9999 gives 5, so 15 can be reached; monument 2 is won in
// sector 2, the one to be opened, so it cannot help towards 16. For "ends after it starts",
// 2/1/2027 is the first of February, a day after the start on 31 January; read with the day first
// it would be 2 January and the sound value would be reported. Cases about sprites, templates and
// colours also depend on the files that the first test writes.
const Case Cases[] = {
    {"World.csv:3: this key is taken by World.csv:2", "2", "1", {{"World", "world\n1\n@"}}},
    {"same placeholders", "{1}{0}", "{0}", {{"Localize", "idx,en,ko,zh,tw\na,{0}{1},{0}{1},{0}{1},@"}}},
    {"all four languages", "x", "", {{"Localize", "idx,en,ko,zh,tw\na,x,@,x,x"}}},
    {"only a quest text is filled by name", "{0}", "{quest_value}", {{"Localize", "idx,en\na,@"}}},
    {"a quest text holds only", "{quest_value}", "{0}", {{"QuestType", "type,desc\n1,a"}, {"Localize", "idx,en\na,@"}}},
    {"not both",
     "{quest_object_idx}",
     "{quest_object_idx_origin} {quest_object_idx}",
     {{"QuestType", "type,title\n1,a"}, {"Localize", "idx,en\na,@"}}},
    {"is not a Localize key", "a", "b", {{"Localize", "idx\na"}, {"World", "name\n@"}}},
    {"is not a sprite", "Ticket", "Tocket", {{"Item", "icon\n@"}}},
    {"is not a template", "Stage/One", "One", {{"StageSet", "scene_path\n@"}}},
    {"is not an image colour", "Sky", "Ink", {{"CityList", "stage_bg_color\n@"}}},
    {"whole hours", "7200", "7000", {{"Define", "idx,value\noffline_bonus_max_time,@"}}},
    {"the game takes 1 to", "1", "0", {{"Define", "idx,value\nceo_house_skin_change_interval,@"}}},
    {"read directly", "9999", "-1", {{"ContentsOpen", "idx,condition_stage\nevent_open,@"}}},
    {"would grant nothing", "1", "2", {{"PackageGroup", "reward_type,reward_idx,reward_value\n1;@,1;1,1;1"}}},
    {"nothing can be paid", "3", "108", {{"ShopLumpet", "cost_type,cost_id\n1,@"}}},
    {"StageSet.csv:3: 2 comes next, not 3", "10001", "3", {{"StageSet", "stage\n1\n@"}}},
    {"floor 99", "99", "2", {{"FacilityStage", "stage,facility_floor\n2,0\n2,1\n2,@"}}},
    {"too small",
     "100",
     "10",
     {{"FacilityBasic", "idx,facility_type,value\n5,2,@"},
      {"FacilityStage", "stage,facility_idx,floor_value_increment\n3,5,100"},
      {"FacilityUpgrade", "level,stage,manufacture_value_increment\n10,1,1050"}}},
    {"ManagerBasic.csv:2: FacilityBasic.csv has no row 6",
     "5",
     "6",
     {{"FacilityBasic", "idx\n5"}, {"ManagerBasic", "facility_idx\n@"}}},
    {"one manager of each grade",
     "3",
     "2",
     {{"ManagerCardFacility", "idx,type\n5,1"},
      {"ManagerBasic", "manager_idx,facility_idx,manage_grade\n2,5,1\n3,5,2\n4,5,@"}}},
    {"no manager of the stage",
     "5",
     "6",
     {{"StageQuest", "stage,reward_type,reward_idx\n2,2,7"},
      {"FacilityStage", "stage,facility_idx\n2,5"},
      {"RandomCard", "random_idx,grade\n7,1"},
      {"ManagerBasic", "facility_idx,manage_grade\n@,1"}}},
    {"never fires", "-1", "3", {{"LumpetSkill", "type,follow_stat_type\n5,@"}}},
    {"each effect is one the tower knows", "108", "6", {{"TowerSkill", "skill_effect_type,target_type,args\n@,4,1"}}},
    {"each target is one the tower knows", "9", "10", {{"TowerSkill", "skill_effect_type,target_type,args\n1,@,1"}}},
    {"the condition is one the tower knows", "6", "0", {{"TowerCondition", "idx,desc,condition_type\n1,a,@"}}},
    {"a hit-point threshold is a percentage",
     "100",
     "101",
     {{"TowerMonster", "idx,hp,type,skill_idx,condition\n7,1,1,0,@"}}},
    {"floor 2 comes next", "2", "3", {{"TowerStage", "stage,stage_order,idx\n1,1,1\n@,1,2"}}},
    {"consecutive idx", "2", "3", {{"TowerStage", "stage,stage_order,idx\n1,1,1\n1,2,@"}}},
    {"the idx of a stage is at least 1", "1", "0", {{"TowerStage", "stage,stage_order,idx\n1,1,@"}}},
    {"the last stage of a floor is a boss",
     "3",
     "2",
     {{"TowerMonster", "idx,hp,type,monster_grade\n7,1,1,@"},
      {"TowerStage", "stage,stage_order,idx,monster_idx\n1,1,1,7"}}},
    {"between 1 and 2147483647",
     "214748",
     "214748364",
     {{"TowerMonster", "idx,hp,hp_inc,type\n7,1000,@,1"},
      {"TowerStage", "stage,stage_order,idx,monster_idx,monster_lv\n1,1,1,7,11"}}},
    {"three different conditions",
     "1;2;3",
     "1;2;2",
     {{"TowerStage", "stage_clear_condition,condition_value\n@,0;0;0"}}},
    {"fit the three cells",
     "1;1;1,7;7;7,1;1;1",
     "1;1;1;1,7;7;7;7,1;1;1;1",
     {{"TowerStage", "first_reward_type,first_reward_idx,first_reward_value\n@"}}},
    {"a battle lasts at least a second", "30", "0", {{"TowerStage", "stage_clear_time\n@"}}},
    {"less than the battle's clock",
     "29",
     "30",
     {{"TowerCondition", "idx,condition_type\n2,2"},
      {"TowerStage", "stage_clear_time,stage_clear_condition,condition_value\n30,2,@"}}},
    {"1 to 4 Lumpets of a type",
     "4",
     "5",
     {{"TowerCondition", "idx,condition_type\n5,5"},
      {"TowerStage", "stage_clear_time,stage_clear_condition,condition_value\n30,5,@"}}},
    {"repeat reward holds no ticket", "1", "8", {{"TowerStage", "reward_type,reward_idx,reward_value\n@,1,1"}}},
    {"\"B_Lock\" is not a sprite", "A", "B", {{"TowerMonster", "resource,resource_phase,resource_die\n@,A,A"}}},
    {"TowerBg_Boss02_01\" is not a template",
     "1",
     "2",
     {{"TowerMonster", "idx,monster_grade\n7,3"}, {"TowerStage", "stage,stage_order,idx,monster_idx\n@,1,1,7"}}},
    {"descend within 10 to 90",
     "70;40",
     "40;70",
     {{"TowerMonster", "idx,hp,type,skill_idx,condition\n7,1000,1,1;1,@"}}},
    {"descend within 10 to 90", "90;10", "90;9", {{"TowerMonster", "idx,hp,type,skill_idx,condition\n7,1000,1,1;1,@"}}},
    {"grade 3 belongs to the five", "3", "2", {{"TowerMonster", "idx,hp,type,monster_grade\n32024,1,1,@"}}},
    {"counters hold at least 10 hit points",
     "200",
     "199",
     {{"Define", "idx,value\nlumpet_tower_monster_skill_weight,5"},
      {"TowerMonster", "idx,hp,type,skill_idx,condition\n7,@,1,1,50"}}},
    {"counters hold at least 10 hit points",
     "2",
     "1",
     {{"Define", "idx,value\nlumpet_tower_monster_skill_weight,5"},
      {"TowerMonster", "idx,hp,hp_inc,type,skill_idx,condition\n7,100,100,1,1,50"},
      {"TowerStage", "stage,stage_order,idx,monster_idx,monster_lv\n1,1,1,7,@"}}},
    {"lasts at least a second", "1", "0", {{"TowerMonsterSkill", "idx,type,number,time\n1,1,1,@"}}},
    {"lasts at least a second", "6", "5", {{"TowerMonsterSkill", "idx,type,time\n1,@,0"}}},
    {"TowerMonsterBallanceSkill.csv has no row 2",
     "1",
     "2",
     {{"TowerMonsterSkill", "idx,type,time,type_value\n1,3,5,@"},
      {"TowerMonsterBallanceSkill", "idx,maxAngle,successAngle,maxAngularSpeed,maxAngularAccel\n1,40,5,1,1"}}},
    {"takes at least one tap", "1", "0", {{"TowerMonsterSkill", "idx,type,type_value\n1,7,@"}}},
    {"debuff is above 300",
     "301",
     "30",
     {{"TowerMonsterSkill", "idx,type,number,time,debuff\n1,1,1,4,@"},
      {"TowerSkill", "idx,skill_effect_type,target_type,args\n30,1,5,1\n301,1,5,1"}}},
    {"MySelf (4)",
     "5",
     "4",
     {{"TowerMonsterSkill", "idx,type,number,time,debuff\n1,1,1,4,301"},
      {"TowerSkill", "idx,skill_effect_type,target_type,args\n301,1,@,1"}}},
    {"only a Skull attack",
     "5",
     "4",
     {{"TowerMonsterSkill", "idx,type,number,time,debuff\n1,@,1,4,301"},
      {"TowerSkill", "idx,skill_effect_type,target_type,args\n301,1,7,1"}}},
    {"narrower than its swing",
     "8",
     "40",
     {{"TowerMonsterBallanceSkill",
       "idx,maxAngle,successAngle,firstAngle,maxAngularSpeed,maxAngularAccel\n1,40,@,10,16,5"}}},
    {"show all eight kinds of attack; not shown: 8",
     "8",
     "1",
     {{"TowerMonsterSkill", "idx,type,number,time,type_value\n1,1,1,4,1\n2,2,1,4,1\n3,3,1,4,1\n4,4,1,4,1\n5,5,1,4,1\n"
                            "6,6,1,4,1\n7,7,1,4,1\n8,8,1,4,1"},
      {"TowerMonster", "idx,hp,type,skill_idx,condition\n7,1000,1,1;2;3;4,80;60;40;20\n8,1000,1,5;6;7;@,80;60;40;20"},
      {"TowerStage", "stage,stage_order,idx,monster_idx\n1,1,1,7\n2,1,2,8"}}},
    {"mixes its attacks anew",
     "2;1",
     "1;2",
     {{"TowerMonsterSkill", "idx,type,number,time\n1,1,1,4\n2,2,1,4\n3,4,1,4"},
      {"TowerMonster", "idx,hp,type,skill_idx,condition\n7,1000,1,1;2,60;30\n8,1000,1,3,50\n9,1000,1,@,60;30"},
      {"TowerStage", "stage,stage_order,idx,monster_idx\n1,1,1,7\n2,1,2,8\n3,1,3,9"}}},
    {"IslandSector.csv has no row 9",
     "2",
     "9",
     {{"Define", "idx,value\nlumpet_tower_open_sector,@"}, {"IslandSector", "sector\n1\n2"}}},
    {"priced in gems",
     "3",
     "7",
     {{"Define", "idx,value\nlumpet_tower_ticket_cost_type,1\nlumpet_tower_ticket_cost_idx,@"}}},
    {"the game takes 0 to 99", "99", "100", {{"Define", "idx,value\nlumpet_type_buff,@"}}},
    {"another trigger", "8", "2", {{"LumpetSkill", "type,trigger_type\n4,@"}}},
    {"cannot be opened",
     "15",
     "16",
     {{"IslandSector", "sector,unlock_type,unlock_type_value\n2,1,@"},
      {"CityList", "idx,sector,clear_reward_type,clear_reward_idx\n1,1,6,1\n2,2,6,2"},
      {"MonumentList", "building_idx,monument_type,max_level\n1,1,10\n2,1,10\n9999,2,5"}}},
    {"still locked",
     "101",
     "2",
     {{"ContentsOpen", "idx,condition_stage,condition_quest\nmanager,2,2"},
      {"StageQuest", "stage,order,quest_type\n2,@,6"}}},
    {"exactly this many dailies",
     "1",
     "2",
     {{"Define", "idx,value\nachievement_daily_max,@"}, {"Achievement", "idx,achievement_type\n1,1\n1001,1\n1002,19"}}},
    {"lowest order", "1", "3", {{"ShopPackage", "idx,type,order,stage\n1,1,@,1\n2,2,2,1"}}},
    {"which keeps nothing of reward 2",
     "107",
     "2",
     {{"ShopPackage", "idx,reward_group,stage\n1,7,10001"},
      {"PackageGroup", "group,reward_type,reward_idx,reward_value\n7,1;1,3;@,100;100"}}},
    {"which keeps nothing of reward 1",
     "1",
     "0",
     {{"ShopPackage", "idx,reward_group,stage\n1,7,10001"},
      {"ManagerBasic", "manager_idx,show_type\n20003,@"},
      {"PackageGroup", "group,reward_type,reward_idx,reward_value\n7,3,20003,1"}}},
    {"the tutorial's slot",
     "2",
     "3",
     {{"Define", "idx,value\nevent_gacha_tutorial_fix_reward_order,@"},
      {"EventGacha", "level,random_idx\n1,7"},
      {"EventGachaRandom", "idx,order\n7,1\n7,2\n8,3"}}},
    {"a limit of 0 sells nothing", "-1", "0", {{"TowerShop", "group_id,order,limit\n1,1,@"}}},
    {"TowerShop.csv:3: this key is taken", "2", "1", {{"TowerShop", "group_id,order\n1,1\n1,@"}}},
    {"a product and its price are not 0",
     "5",
     "0",
     {{"TowerShop", "group_id,order,reward_value,cost_value\n1,1,@,10"}}},
    {"each group on sale has a limited product",
     "3",
     "-1",
     {{"TowerShop", "group_id,order,limit\n1,1,@\n1,2,-1"}, {"TowerShopDate", "idx,group_id\n1,1"}}},
    {"starts once the one above it has ended",
     "2027-01-11 00:00",
     "2027-01-10 00:00",
     {{"TowerShop", "group_id,order,limit\n1,1,3"},
      {"TowerShopDate",
       "idx,group_id,start_time,end_time\n1,1,2027-01-04 00:00,2027-01-11 00:00\n2,1,@,2027-01-18 00:00"}}},
    {"ends after it starts", "2/1/2027", "1/1/2027", {{"EventDate", "start_time,end_time\n2027-01-31,@"}}},
    {"month first", "01/08/2027 18:00", "2027-01-08 18:00", {{"EventDate", "start_time,end_time\n01/01/2027 18:00,@"}}},
    {"an event starts once the one above it has ended",
     "01/08/2027 18:00",
     "01/07/2027 18:00",
     {{"EventDate", "idx,start_time,end_time\n1,01/01/2027 18:00,01/08/2027 18:00\n2,@,01/20/2027 18:00"}}},
    {"EventDate.csv:3: 2 comes next", "2", "1", {{"EventDate", "idx\n1\n@"}}},
    {"reward group 1 has a level for each of stage 10001's 2 missions",
     "1,2",
     "2,1",
     {{"EventDate", "idx,stage_idx,event_reward_idx\n1,10001,1"},
      {"EventMission", "stage_idx,order\n10001,1\n10001,2"},
      {"EventReward", "idx,order\n1,1\n@"}}},
    {"the missions of one stage only", "10001", "10002", {{"EventMission", "stage_idx,order\n10001,1\n@,2"}}},
    {"the last mission offers no free Lumpet",
     "0",
     "1",
     {{"EventMission", "stage_idx,order,get_lumpet_popup\n10001,1,1\n10001,2,@"}}},
    {"an event slot that opens at its level",
     "2",
     "3",
     {{"EventMission", "stage_idx,order,get_lumpet_popup\n10001,1,0\n10001,2,1\n10001,3,0"},
      {"LumpetSlot", "idx,slot_open_type,slot_open_type_value\n101,7,@"}}},
    {"no roulette coins or mileage",
     "3",
     "107",
     {{"EventReward", "idx,order,reward_type,reward_idx,reward_value,premium_reward_type,premium_reward_idx,"
                      "premium_reward_value\n1,1,1,3,1,1,@,1"}}},
    {"would grant nothing",
     "1",
     "2",
     {{"EventReward", "idx,order,reward_type,reward_idx,reward_value,premium_reward_type,premium_reward_idx,"
                      "premium_reward_value\n1,1,@,3,1,1,3,1"}}},
    {"wheel 1 has 8 slots",
     "1,8",
     "2,1",
     {{"EventGachaRandom", "idx,order,ratio\n1,1,1\n1,2,1\n1,3,1\n1,4,1\n1,5,1\n1,6,1\n1,7,1\n@,1"}}},
    {"wheel 1 has a positive total weight",
     "1",
     "0",
     {{"EventGachaRandom", "idx,order,ratio\n1,1,@\n1,2,@\n1,3,@\n1,4,@\n1,5,@\n1,6,@\n1,7,@\n1,8,@"}}},
    {"a roulette run lasts at least a second", "1", "0", {{"EventGacha", "level,time\n1,@"}}},
    {"a row of type 1 for the lodge's level 2",
     "2",
     "3",
     {{"EnterFacilityUpgrade", "level,stage\n1,1\n2,1"},
      {"EventStage", "idx\n10001"},
      {"EventAuto", "type,level,auto_manager_buff_value\n1,1,60\n1,@,60"}}},
    {"a row of type 2 for the top level, 300",
     "300",
     "250",
     {{"FacilityUpgrade", "level,stage\n250,1\n300,1"},
      {"EventStage", "idx\n10001"},
      {"EventAuto", "type,level,auto_manager_buff_value\n2,@,60"}}},
    {"\"EventSeasonal_Progress_02\" is not an image colour", "10001", "10002", {{"EventStage", "idx\n@"}}},
    {"open with lesson 9", "9", "10", {{"ContentsOpen", "idx,tuto_number,condition_stage\nevent_open,@,1"}}},
    {"a stage of the first six",
     "6",
     "7",
     {{"StageSet", "stage\n1\n2\n3\n4\n5\n6\n7"}, {"ContentsOpen", "idx,tuto_number,condition_stage\nevent_open,9,@"}}},
    {"sold as \"lumpet_pass_001\"", "lumpet_pass_001", "lumpet_pass", {{"ShopVip", "idx,product_id\n90002,@"}}},
    {"the premium pass's bonus is the event's managers",
     "3;3",
     "3;1",
     {{"EventPassReward", "type,reward_type,reward_idx,reward_value\n1,@,20001;3,1;1"}}},
    {"what the event gives is one of its own managers",
     "20001",
     "1001",
     {{"ManagerBasic", "manager_idx,show_type\n1001,0\n20001,1"},
      {"EventGachaRandom", "idx,order,reward_type,reward_idx,reward_value,ratio\n1,1,3,@,1,1"}}},
    {"no use for an event's manager",
     "1001",
     "20001",
     {{"ManagerBasic", "manager_idx,show_type\n1001,0\n20001,1"},
      {"EventReward", "idx,order,reward_type,reward_idx,reward_value,premium_reward_type,premium_reward_idx,"
                      "premium_reward_value\n1,1,1,3,1,3,@,1"}}},
    {"the cards of the event's monuments only",
     "101",
     "1",
     {{"MonumentList", "building_idx,monument_type\n1,1\n101,3"},
      {"EventReward", "idx,order,reward_type,reward_idx,reward_value,premium_reward_type,premium_reward_idx,"
                      "premium_reward_value\n1,1,6,@,1,1,3,1"}}},
    {"an event stage has a story of kind 1012, value 1",
     "1012",
     "1011",
     {{"EventStage", "idx\n10001"},
      {"HistoryCondition", "idx,unlock_type,unlock_target_idx,unlock_value\n1,1011,10001,1\n2,@,10001,1"}}},
    {"EventStage.csv has no row 10002",
     "10001",
     "10002",
     {{"EventStage", "idx\n10001"},
      {"HistoryCondition", "idx,unlock_type,unlock_target_idx,unlock_value\n1,1011,@,1"}}},
    {"starts with a Lumpet of grade 3",
     "19",
     "1",
     {{"LumpetBasic", "idx,lumpet_grade\n1,1\n19,3"}, {"Define", "idx,value\nevent_lumpet_1,@"}}},
    {"capsule group 1 has a positive total weight",
     "1",
     "0",
     {{"TowerGacha", "idx,group,reward_type,reward_idx,reward_value,probability\n1,1,1,1,1,0\n2,1,1,1,1,@"}}},
    {"a capsule holds no capsule",
     "1",
     "9",
     {{"TowerGacha", "idx,group,reward_type,reward_idx,reward_value,probability\n1,1,@,1,1,1"}}},
    {"a capsule's entry gives at least one",
     "1",
     "0",
     {{"TowerGacha", "idx,group,reward_type,reward_idx,reward_value,probability\n1,1,8,1,@,1"}}},
    // Grade 2 is held only by a roulette manager and grade 3 only by an event manager; the weight of the entry
    // does not matter, as the first entry of a card group is drawn even at 0.
    {"capsule entry 1 may draw this grade and type",
     "1",
     "2",
     {{"TowerGacha", "idx,group,reward_type,reward_idx,reward_value,probability\n1,1,2,5,1,1"},
      {"RandomCard", "random_idx,order,manage_type,grade,ratio\n5,1,0,@,0"},
      {"ManagerBasic", "manager_idx,manage_type,manage_grade,show_type\n1,3,1,0\n2,4,2,0\n3,3,3,1"}}},
    {"capsule entry 1 may draw this grade and type",
     "1",
     "3",
     {{"TowerGacha", "idx,group,reward_type,reward_idx,reward_value,probability\n1,1,2,5,1,1"},
      {"RandomCard", "random_idx,order,manage_type,grade,ratio\n5,1,0,1,10\n5,2,0,@,10"},
      {"ManagerBasic", "manager_idx,manage_type,manage_grade,show_type\n1,3,1,0\n2,4,2,0\n3,3,3,1"}}},
    // An event monument of two levels, paying gems.
    {"MonumentEvent has no level 2",
     "2",
     "3",
     {{"MonumentList", "building_idx,monument_type,reward_type,reward_id,max_level\n101,3,1,3,2"},
      {"MonumentEvent", "building_idx,level,need_card_count,reward_type,reward_id,reward_value,reward_max_value,"
                        "produce_time\n101,1,1,1,3,1,2,60\n101,@,0,1,3,1,2,60"}}},
    {"a level below the top takes a card or more",
     "1",
     "0",
     {{"MonumentList", "building_idx,monument_type,reward_type,reward_id,max_level\n101,3,1,3,2"},
      {"MonumentEvent", "building_idx,level,need_card_count,reward_type,reward_id,reward_value,reward_max_value,"
                        "produce_time\n101,1,@,1,3,1,2,60\n101,2,0,1,3,1,2,60"}}},
    {"production takes a second or more",
     "1",
     "0",
     {{"MonumentList", "building_idx,monument_type,reward_type,reward_id,max_level\n101,3,1,3,1"},
      {"MonumentEvent", "building_idx,level,need_card_count,reward_type,reward_id,reward_value,reward_max_value,"
                        "produce_time\n101,1,0,1,3,1,2,@"}}},
    {"an event monument pays a currency, a card or an item",
     "1",
     "3",
     {{"MonumentList", "building_idx,monument_type,reward_type,reward_id,max_level\n101,3,@,3,1"},
      {"MonumentEvent", "building_idx,level,need_card_count,reward_type,reward_id,reward_value,reward_max_value,"
                        "produce_time\n101,1,0,@,3,1,2,60"}}},
    {"an event monument's idx lies between 0 and 9999",
     "101",
     "10001",
     {{"MonumentList", "building_idx,monument_type,reward_type,reward_id,max_level\n@,3,1,3,1"},
      {"MonumentEvent", "building_idx,level,need_card_count,reward_type,reward_id,reward_value,reward_max_value,"
                        "produce_time\n@,1,0,1,3,1,2,60"}}},
    {"an event pays no capsule",
     "1",
     "9",
     {{"EventGachaRandom", "idx,order,reward_type,reward_idx\n1,1,@,1"}, {"TowerGacha", "idx,group\n1,1"}}},
    {"an event pays no capsule",
     "1",
     "9",
     {{"EventReward", "idx,order,reward_type,reward_idx,premium_reward_type,premium_reward_idx\n1,1,1,1,@,1"},
      {"TowerGacha", "idx,group\n1,1"}}},
};

} // namespace

// Both halves of a pair are needed. A problem text that matches no message would let the sound
// cell pass unnoticed, but then the faulty cell fails; a rule that reports everything is caught by
// the sound cell.
TEST(ContentRules, TellAFaultyCellFromASoundOne) {
    const ContentCopy content;
    // A sprite is named by its file name alone, without folder or extension: the Item case finds
    // "Ticket" here and reports "Tocket".
    content.Write("art/DynamicShop/Ticket.svg", "");
    // A template, unlike a sprite, keeps its folder in its name, which is why "Stage/One" is sound
    // and plain "One" is not.
    content.Write("templates/Stage/One.xml", "");
    // B has a picture but no B_Lock beside it. The faulty cell "B" is therefore reported for the
    // "_Lock" picture that a monster's resource also needs, and not for B itself, while A has
    // both.
    for (const char* picture : {"A", "A_Lock", "B"})
        content.Write(fmt::format("art/Character/{}.svg", picture), "");
    // Only the backgrounds of Boss01 exist, in three pieces. The boss on floor 1 finds them; moved
    // to floor 2 it asks for TowerBg_Boss02_01 and is reported.
    for (const char* piece : {"01", "02", "03"})
        content.Write(fmt::format("templates/MiniGame/TowerBGAnimation/TowerBg_Boss01_{}.xml", piece), "");
    // Ink is defined as a text colour only, so using it for an image must be reported although the
    // key exists; Sky is the image colour that passes. EventSeasonal_Progress_01 belongs to event
    // stage 10001, and as there is no 02, stage 10002 is the faulty one.
    content.Write("templates/Config.xml",
                  R"(<Node><TextColorDefines key_string="Ink"/><ImageColorDefines key_string="Sky"/>)"
                  R"(<ImageColorDefines key_string="EventSeasonal_Progress_01"/></Node>)");
    for (const Case& test : Cases) {
        // Builds the case's tables with the given cell and returns what CheckTables has to say
        // about them. It runs twice for each case, and nothing but the cell differs between the
        // two runs.
        const auto problemsWith = [&](std::string_view cell) {
            // A new set for each run, so that no table of an earlier case or of the other cell can
            // add a problem or hide one.
            TableSet tables;
            // The cell goes into each table of the case, not just the first. In the case on an
            // event monument's idx the same 101 or 10001 has to appear in MonumentList and
            // MonumentEvent, or the two tables would no longer refer to the same monument.
            for (const auto& [name, csv] : test.tables)
                tables.Replace(name, ReplaceAll(csv, "@", cell));
            return CheckTables(tables, content.folder);
        };
        // Asks only that this one problem is absent. The tables are cut down to a few columns and
        // rows, so other rules may well find something in them, and demanding an empty list would
        // tie each case to all the rules.
        EXPECT_THAT(problemsWith(test.sound), Not(Contains(HasSubstr(test.problem))));
        // Contains for the same reason: the expected problem may stand among others, at any
        // position.
        EXPECT_THAT(problemsWith(test.faulty), Contains(HasSubstr(test.problem)));
    }
}

TEST(ContentRules, SayNothingAboutTablesWithoutRows) {
    const ContentCopy content;
    // A rule that asks for certain rows, such as eight slots on a wheel or a boss on a floor's
    // last stage, must not fire when there are no rows at all. The small tables of Cases lean on
    // this too, as they leave most tables out.
    EXPECT_THAT(CheckTables(TableSet(), content.folder), IsEmpty());
}

TEST(ContentRules, FollowTheKeysWrittenInCodeAndTemplates) {
    const ContentCopy content;
    content.Write("templates/A.xml", R"(<Text text="str_a1"/><Text text="str_gone"/>)");
    content.Write("../src/A.cpp", R"(// Tr("str_example")
        Tr("str_a" + n); Format("str_a{0}", n);
        Tr("str_a");
        DefineValue("speed");)");
    TableSet tables;
    // All four languages are filled with the same text, so that this row causes no problem of its
    // own and the list below holds the key problems alone.
    tables.Replace("Localize", "idx,en,ko,zh,tw\nstr_a1,x,x,x,x");

    EXPECT_THAT(CheckTables(tables, content.folder),
                ElementsAre(HasSubstr("A.xml:1: \"str_gone\""), HasSubstr("A.cpp:3: \"str_a\""),
                            HasSubstr("A.cpp:4: \"speed\" is not a Define key")));
}

TEST(ContentRules, ATableThatDoesNotLoadIsTheOneProblem) {
    const ContentCopy content;
    content.Write("tables/SampleTable.csv", "idx,name\none,a");
    // This form of CheckTables takes the folder alone and loads the tables from it, so loading
    // errors come out in the same list as the problems of the rules. Exactly one entry is
    // expected: once a table has failed to load, no rule may add complaints that merely follow
    // from its missing rows.
    EXPECT_THAT(CheckTables(content.folder), ElementsAre(HasSubstr("SampleTable.csv:2: column \"idx\"")));
}
