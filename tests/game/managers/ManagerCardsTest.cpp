/*
 * Checks how manager cards are listed, bought, upgraded and drawn in the inventory, the upgrade
 * popup and the hiring board. The fixture swaps in a small table with known prices and top levels
 * and sets gems and material to zero, so each test adds exactly the funds it needs. Tests change
 * the records and currencies directly, then read the result from the cells, sliders and texts of
 * the open popups. Cells are addressed by position, so which manager one shows depends on what is
 * owned and on the chosen order.
 */
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/reactive/Reactive.h"
#include "engine/widgets/Slider.h"
#include "game/managers/cards/ItemCard.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/managers/hire/ReviseItemCardInventory.h"
#include "game/managers/screens/PopupManagerInventory.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/managers/screens/PopupNewManager.h"
#include "game/tables/Tables.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ManagerData.h"
#include "support/ManagerFixture.h"

namespace {

/// On stage 7, where the shop and the board are open, with managers of two grades. 5 has three levels and the rest two.
class ManagerCardsTest : public ManagerFixture {
protected:
    void SetUp() override {
        Play("stage 7\n see-stories");
        ReplaceManagers();
        // Managers 2, 3 and 5 are of grade 1 and the others of grade 2. A missing card costs 30
        // gems in the upgrade popup, while buying a manager outright from the collection costs 40.
        Replace("ManagerBasic", "manager_idx,facility_idx,buff_idx,skill_buff_idx,max_level,manage_type,manage_grade,"
                                "gem_price,buy_now_gem_price\n"
                                "1,1000,1,9,2,3,2,30,40\n2,1000,1,0,2,3,1,30,40\n3,1000,1,4,2,3,1,30,40\n"
                                "4,1000,1,0,2,3,2,30,40\n5,1000,1,0,3,3,1,30,40\n6,1000,1,0,2,3,2,30,40");
        CurMode().Material.Set(0);
        Cash().Set(0);
    }

    static Reactive<int>& Cash() { return UserData().Cash; }
    // Positions count from 0 in the order on display. A cell must exist already, so the collection
    // has to be open and laid out before this is called.
    static ItemCardInventory& Cell(int position) {
        return *Find<ItemCardInventory>({Format("PopupManagerInventory/content/{0}", position)});
    }
};

} // namespace

TEST_F(ManagerCardsTest, TheCollectionPutsTheOwnedFirstInEveryOrder) {
    Own(3, 1);
    Own(4, 2);
    Own(5, 3);
    Own(6, 1);
    Play("collection\n wait 1");
    // The options sort by grade downwards, grade upwards, level downwards and level upwards. Ties
    // go to the lower index: 3 and 6 are both at level 1, so the last order starts 3, 6. The
    // managers that are not owned keep their places at the end, 2 before 1, whichever option is
    // chosen.
    const std::vector<std::vector<int>> orders = {
        {4, 6, 3, 5, 2, 1}, {3, 5, 4, 6, 2, 1}, {5, 4, 3, 6, 2, 1}, {3, 6, 4, 5, 2, 1}};
    for (int option = 0; option < Count(orders); ++option) {
        Play(Format("tap PopupManagerInventory/dropdown\n tap PopupManagerInventory/dropdown/option{0}", option));
        std::vector<int> shown;
        for (int position = 0; position < 6; ++position)
            shown.push_back(Cell(position).ManagerIdx());
        EXPECT_EQ(shown, orders[option]) << "option " << option;
    }
}

TEST_F(ManagerCardsTest, ACellSellsItsCardForExactlyItsPriceAndNoLess) {
    Play("collection\n wait 1");
    // With nothing owned, position 1 holds manager 3. The dimmed lock is shown first to make sure
    // that it does not stop the purchase.
    Cell(1).SetLockDim(true);
    Play("expect shown PopupManagerInventory/content/1/lockDim");

    // One gem short of the price of 40: the popup for missing gems appears, and neither cards nor
    // gems change.
    Cash().Set(39);
    Cell(1).OnClickBuy();
    Play("tap PopupInsufficient/closeBtn\n expect cards == 0\n expect gems == 39");
    Cash().Set(40);
    Cell(1).OnClickBuy();
    Play(R"(until text PopupNewManager/FacilityBuffValueText == "x1"
            expect cards-of 3 == 1
            expect gems == 0
            tap PopupNewManager/closeBtn
            until text PopupManagerInventory/textHaveCnt == "1/6")");
    // Once owned, manager 3 moves ahead of those that are not, from position 1 to position 0.
    EXPECT_EQ(Cell(0).ManagerIdx(), 3);
}

TEST_F(ManagerCardsTest, TheUpgradeButtonCanBeLockedUntilAllIsThere) {
    ManagerData& record = Own(2);
    Play("manager-info 2\n wait 1");
    const auto popup = Screens().GetUI<PopupManagerUpgrade>();
    // Level 1 takes two cards and ten material, and falling one short of either disables the
    // button. The wallet stays at 0 throughout, so the enabled case shows that the button goes by
    // the amount passed to UpdateMaterial.
    for (const auto& [cards, material, state] :
         {std::tuple{2, 9, "disabled"}, {2, 10, "enabled"}, {1, 10, "disabled"}}) {
        record.ManagerCntProperty.Set(cards);
        popup->UpdateMaterial(material);
        Play(Format("expect {0} PopupManagerUpgrade/UpgradeBtn", state));
    }
}

TEST_F(ManagerCardsTest, GemsBuyOnlyWhatIsMissingAndTheLevelUpSpendsItAll) {
    Own(2);
    CurMode().Material.Set(5);
    // Exactly the price of two cards at 30 gems each and of the five material missing from ten.
    // The purchase therefore ends at 0 gems, and the level then takes two of the three cards and
    // all ten material.
    Cash().Set(2 * 30 + 5 * DefineValue("button_gem_price"));
    Play(R"(manager-info 2
            tap PopupManagerUpgrade/UpgradeBtn
            tap PopupInsufficientMaterial/bit
            expect gems == 0
            expect material == 10
            expect cards-of 2 == 3
            tap PopupManagerUpgrade/UpgradeBtn
            until text PopupManagerLevelUp/textProgressCurLv == "MAX"
            tap PopupManagerLevelUp/closeBtn
            until PopupManagerUpgrade/MaxLvObj
            expect material == 0
            expect cards-of 2 == 1)");
}

TEST_F(ManagerCardsTest, ALevelThatNeedsNoCardsFillsEveryGauge) {
    // Level 2 is below this manager's top level of 3, so a full gauge here comes from a need of
    // zero cards and not from the MAX display.
    Own(5, 2);
    Play("collection\n wait 1\n manager-info 5\n wait 1\n spawn UI/Hiring/BoardCell PopupManagerUpgrade");
    // The board cell was spawned by hand under the upgrade popup, so it has to be switched on and
    // given its manager before its gauge can be read.
    const auto candidate = Find({"PopupManagerUpgrade"})->GetComponentsInChildren<ReviseItemCardInventory>().at(0);
    candidate->SetActive(true);
    candidate->SetData(5);
    for (const char* gauge :
         {"PopupManagerInventory/content/0/sliderCnt", "sliderManagerCnt", "CardInventory/sliderCnt"})
        EXPECT_EQ(Find<Slider>({gauge})->Value(), 1) << gauge;
}

TEST_F(ManagerCardsTest, ACellShowsItsRecordOrTheFirstLevelAndKeepsItsPortraitsSize) {
    ManagerData& record = Own(2);
    Play("collection\n wait 1");
    ItemCardInventory& cell = Cell(0);
    const std::string path = "PopupManagerInventory/content/0/";
    ASSERT_EQ(cell.ManagerIdx(), 2);

    // The mark shows as soon as the spare cards reach what the level takes.
    for (const auto& [cards, mark] : {std::pair{1, "hidden"}, {2, "shown"}}) {
        // The change goes to the record alone and the open cell must follow. One spare card out of
        // two keeps the mark hidden, while the text for the need reads /2 in both cases.
        record.ManagerCntProperty.Set(cards);
        Play(Format("expect {0} {1}lvUpPossible\n expect text {1}textProgressMaxLv == \"/2\"", mark, path));
    }

    // Shown only for its card, a manager that is not owned takes no lock in a cell that had none.
    EXPECT_FALSE(cell.SetData(1, {}, true));
    Play(Format(R"(expect hidden {0}lockObj
                   expect text {0}textLv == "1"
                   expect text {0}textProgressCurLv == "0"
                   expect text {0}textProgressMaxLv == "")",
                path));
    EXPECT_EQ(Find<Slider>({path + "sliderCnt"})->Value(), 0);
    // Without the extra arguments the lock does appear for a manager that is not owned.
    EXPECT_FALSE(cell.SetData(1));
    Play(Format("expect shown {0}lockObj", path));

    // Level 2 is the top for manager 2. Five spare cards must then raise neither the mark nor the
    // dot, and the gauge is full because nothing is left to reach.
    record.ManagerLvProperty.Set(2);
    record.ManagerCntProperty.Set(5);
    EXPECT_TRUE(cell.SetData(2));
    Play(Format(R"(expect hidden {0}lockObj
                   expect text {0}textProgressCurLv == "MAX"
                   expect text {0}textProgressMaxLv == ""
                   expect hidden {0}lvUpPossible
                   expect hidden {0}notiIcon)",
                path));
    EXPECT_EQ(Find<Slider>({path + "sliderCnt"})->Value(), 1);

    // A token that is no manager shrinks the portrait, and the next manager has it back at its own size.
    ItemCard& card = *cell.GetNode().GetComponentsInChildren<ItemCard>().at(0);
    // Taken before the token is shown, because afterwards the icon's node no longer has this size.
    const Vec2 portrait = card.Icon->GetNode().Size();
    card.SetData(99999);
    EXPECT_EQ(card.Icon->GetNode().Size(), (Vec2{100, 100}));
    card.SetData(2);
    EXPECT_EQ(card.Icon->GetNode().Size(), portrait);
}
