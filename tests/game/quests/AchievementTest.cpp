/*
 * Checks that achievements gain progress from their own events only, survive the restoring of a
 * save, and count claims towards the next advert. Events are played by scripts or raised on the
 * systems, and the progress is then read from the models held by the AchievementSystem. Those
 * models are built from the Achievement table by Init, so a test that replaces the table has to
 * call it again.
 */
#include "engine/base/BigInt.h"
#include "game/core/Config.h"
#include "game/core/GameRoot.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/tables/QuestTables.h"
#include "game/tables/Tables.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"
#include "support/GameTest.h"

namespace {

class AchievementTest : public GameTest {
protected:
    static AchievementSystem& Achievements() { return *GameRoot::Instance().AchievementSystem; }
    // Takes the first model of the type, and a target of -1 accepts any. The target is read from
    // the first step. When no model fits the result is -1, which keeps a missing achievement apart
    // from one with progress 0.
    static BigInt Progress(EAchievementType type, int target = -1) {
        for (const auto& model : Achievements().achievList)
            if (model->type == type && (target == -1 || model->Step(1).achievement_type_target_idx == target))
                return model->progress.Get();
        return -1;
    }
};

TEST_F(AchievementTest, TheSourcesMoveTheirOwnTypes) {
    // The manager cards add up to 1 + 4 + 1 = 6, and the levels to 1 + 2 = 3 after the level-up
    // below. For used goods only the -20 counts, not the 50 received.
    Play("island 3\n grant 3 1001 1\n grant 3 1002 4\n grant 3 1002 1\n grant 7 8 1\n grant 1 2 50\n grant 1 2 -20");
    MainData().FindManager(1002)->ManagerLevelUp();
    using enum EAchievementType;
    EXPECT_EQ(Progress(GetManager), 6);
    EXPECT_EQ(Progress(GetManagerGrade, 2), 1);
    EXPECT_EQ(Progress(GetManagerGrade, 3), 0);
    EXPECT_EQ(Progress(SumManagerLevel), 3);
    EXPECT_EQ(Progress(GetLumpetGrade, 3), 1);
    EXPECT_EQ(Progress(SumLumpetLevel), 2);
    EXPECT_EQ(Progress(UseGoods, 2), 20);
    EXPECT_EQ(Progress(CeoHouseLevel), 1);
}

TEST_F(AchievementTest, PurchasesAndVipAreCounted) {
    Play("stage 6");
    Kestovan::Tables::Instance()->set.Replace(
        "Achievement", "idx,order,achievement_type,achievement_type_count\n101,1,20,9\n102,1,21,9");
    // Rebuilds the models from the two new rows before the purchase, so that the single purchase
    // can move both of them to 1.
    Achievements().Init();
    Play("tap ShopBtn\n tap PopupShop/vipTab\n tap PopupShop/vip/btn\n tap StandInStore/confirmBtn\n until vip");
    EXPECT_EQ(Progress(EAchievementType::PurchaseAdd), 1);
    EXPECT_EQ(Progress(EAchievementType::VIP), 1);
}

TEST_F(AchievementTest, ARestoreRebuildsThemOnTheRestoredRecords) {
    Play("stage 3\n grant 1 1 100\n cloud-save\n tap GoogleLoginBtn\n tap StandInSignIn/confirmBtn\n"
         "tap SaveBtn\n tap PopupMessage/YesBtn\n gone PopupMessage\n grant 1 1 5000");
    // The save holds 100, and the 5000 granted afterwards are in the running game only, so the
    // restore has to lose them.
    ASSERT_EQ(Progress(EAchievementType::GetGoods, 1), 5100);

    Play("tap LoadBtn\n tap PopupMessage/YesBtn\n gone PopupMessage\n tap PopupMessage/YesBtn\n until on-island within "
         "20");
    EXPECT_EQ(Progress(EAchievementType::GetGoods, 1), 100);
    // The further 7 show that the rebuilt models listen to the restored records; models still tied
    // to the old ones would stay at 100.
    Play("grant 1 1 7");
    EXPECT_EQ(Progress(EAchievementType::GetGoods, 1), 107);
}

TEST_F(AchievementTest, ClaimsBeyondAnAdvertCountTowardsTheNext) {
    const auto counted = [] { return UserData().GetRecordCount(Config::RecordCountKeys::AchievementClearCnt); };
    Play("stage 5");
    Achievements().SetClear(1, 1);
    EXPECT_EQ(counted(), 0);

    Play("stage 6");
    // Starts one short of the advert. The repeated claim of order 2 counts once, so two are added:
    // with a limit of 5, 4 becomes 6. The first check takes 5 away, and the second finds only 1
    // and leaves it.
    UserData().AddRecordCount(Config::RecordCountKeys::AchievementClearCnt,
                              DefineValue("interstitial_achievement_count") - 1);
    for (const int order : {2, 2, 3})
        Achievements().SetClear(1, order);
    Achievements().CheckInterstitialAD();
    Achievements().CheckInterstitialAD();
    EXPECT_EQ(counted(), 1);
}

} // namespace
