/*
 * Draws a random candidate into one place of the board, shows it and sells it. The place keeps no
 * copy of the candidate: Candidate refers straight into the record, so assigning to it changes
 * what is saved and what Set shows next. A draw takes a grade from RandomGrade, picks a manager of
 * that grade and calls Set, which also notes the currency that OnClickBuyCard charges.
 */
#include "game/managers/hire/ReviseSelectHire.h"

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Component.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/ReviseHireSystem.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/hire/HirePayment.h"
#include "game/managers/screens/PopupNewManager.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ManagerTables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/ReviseHireCardData.h"

#include <numeric>

REGISTER_COMPONENT(ReviseSelectHire)

using Config::CurrencyID;
using Config::RewardType;

namespace {

bool InTutorial() {
    return GameRoot::Instance().TutorialSystem->IsActive(TutorialSystem::Tutorial_Hire);
}

} // namespace

void ReviseSelectHire::OnCreate() {
    BuyCard_btn->OnClick.Subscribe(this, [this] { OnClickBuyCard(); });
}

std::vector<int>& ReviseSelectHire::SelectReviseHireidxList() const {
    ReviseHireCardData& board = HireBoard();
    // The temporary array holds only pointers, so the returned reference points into the record
    // and outlives the array. `at` throws for a row outside 0 to 2.
    return *std::array{&board.hireIdx1, &board.hireIdx2, &board.hireIdx3}.at(Componentidx);
}

void ReviseSelectHire::Set(int componentidx, int selectidx) {
    Componentidx = componentidx;
    SelectHireidx = selectidx;

    const auto row = ManagerCards::Row(Candidate());
    UniqueParticle->SetActive(row && row->manage_grade == Config::ManagerGrade::Unique);
    // Without a table row the card and the price stay as they were, and only the particle and the
    // sold mark are updated.
    if (row) {
        HirePayType = row->hire_type;
        BuyCurrency_text->SetText(selectidx == 0 && InTutorial() ? Tr("str_free") : std::to_string(row->hire_price));
        BuyCurrencyImg->SetSprite(Config::GetCurrencyImg(row->hire_type));
        CardInventory->SetActive(true);
        CardInventory->SetData(row->manager_idx);
    }
    ShowBought();
}

void ReviseSelectHire::ShowBought() const {
    BuyCard_btn->SetActive(Candidate() != Bought);
    BuyCheckObj->SetActive(Candidate() == Bought);
}

int ReviseSelectHire::RandomGrade() {
    const ReviseHireSystem& settings = *GameRoot::Instance().ReviseHireSystem;
    const int total = std::accumulate(settings.GachaRatioList.begin(), settings.GachaRatioList.end(), 0);
    // The ratios act as weights and need no fixed sum: 60, 30 and 10 give a total of 100 and a
    // roll from 0 to 99.
    return settings.GradeOfRoll(Dice().Exclusive(0, total));
}

void ReviseSelectHire::InitHireManager(int idx) {
    const int grade = RandomGrade();
    const auto pool =
        Kestovan::Tables::GetTable<Kestovan::ManagerBasic>()->Where([grade](const Kestovan::ManagerBasicData& row) {
            return row.manager_idx <= Kestovan::LastMainManager && row.manage_grade == grade;
        });
    // Leaves before the write and the save, so a place that was sold stays sold when the grade has
    // no managers.
    if (pool.empty())
        return;

    // Only the first row is ever drawn before its cells are set, and that is the row a cell starts in.
    SelectReviseHireidxList().at(idx) = pool[Dice().Exclusive(0, Count(pool))]->manager_idx;
    Set(Componentidx, idx);
    UserData().Save(false);
}

void ReviseSelectHire::OnClickBuyCard() {
    const auto row = ManagerCards::Row(Candidate());
    if (!row)
        return;

    const bool isFree = InTutorial();
    // Any pay type other than Material is charged as Cash, the same split that CanAffordHire
    // makes.
    const auto currency = HirePayType == CurrencyID::Material ? CurrencyID::Material : CurrencyID::Cash;
    if (!isFree && !CanAffordHire(currency, row->hire_price))
        return;
    // Ownership is asked before the reward below, which gives the manager and would make it look
    // owned already.
    if (!isFree && !ManagerCards::Owned(row->manager_idx))
        PopupNewManager::Open(row->manager_idx);

    UserDataSystem& user = UserData();
    ProjectUtility::PlayGoodsEffect(RewardType::Manager, row->manager_idx, 1, {.reward = false});
    user.SetReward(RewardType::Manager, row->manager_idx, 1);
    if (!isFree)
        user.SetReward(RewardType::Currency, currency, -row->hire_price);
    // The mark goes in after the card and the payment, and the save below covers all three.
    Candidate() = Bought;
    ShowBought();
    user.Save(false);
}
