/*
 * Shows the chosen cards and what they bring, then makes the trade after a rewarded advert. Set
 * copies the selection and, for a manager trade, draws the winner at once, so the click decides
 * nothing more. Trade takes the cards and hands over to GrantManager or GrantExpReward, and both
 * lead to closing this popup and the selection behind it. After a watched advert isTrading stays
 * set until the next Set.
 */
#include "game/managers/exchange/PopupManagerExchangeCheck.h"

#include "engine/base/BigInt.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/ProjectUtility.h"
#include "game/managers/ManagerUtility.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/exchange/ExchangeScreen.h"
#include "game/managers/exchange/PopupManagerExchangeSelect.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/services/KsAnalyticsProp.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/packs/CardDraw.h"
#include "game/shop/packs/PopupGacha.h"
#include "game/tables/LocalizeExtention.h"
#include "game/ui/UISystem.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/screens/PopupToastmessage.h"
#include "game/userdata/UserDataSystem.h"

REGISTER_COMPONENT(PopupManagerExchangeCheck)

using Config::CurrencyID;
using Config::RewardType;

namespace {

constexpr std::array GradeMedals{"Dynamic_Icon_ManagerGrade_B", "Dynamic_Icon_ManagerGrade_A",
                                 "Dynamic_Icon_ManagerGrade_S"};

// The HUD is looked up again because this runs at the end of the effect, when the one seen at the
// start may be gone.
void ReleaseMaterialText() {
    if (const Ref<HUD> hud = Screens().GetUI<HUD>()) {
        hud->MaterialTextHold = false;
        hud->SyncMaterial();
    }
}

} // namespace

void PopupManagerExchangeCheck::OnCreate() {
    ExchangeScreen::OnCreate();
    ExchangeBtn->OnClick.Subscribe(this, [this] { OnClickExchange(); });
}

void PopupManagerExchangeCheck::Set(PopupType type, const Selection& selectManager, int grade,
                                    const Offers& rewardManagerIdxs, int multiCnt) {
    cachedSelectedManagerIdxs = selectManager;
    isTrading = false;
    rewardMultiCnt = type == PopupType::ExpCoin ? multiCnt : 1;
    SetKind(type);

    cachedCardList.HideAll();
    for (const auto& [managerIdx, count] : selectManager)
        cachedCardList.Take(slotInst, cardParent)->SetData(managerIdx, count, nullptr);
    scrollRect->SetHorizontalPosition(0);

    if (type == PopupType::Manager)
        return SetManagerReward(grade, rewardManagerIdxs);
    ShowExpReward(rewardMultiCnt);
    expCoinDescText->SetText(Tr("str_manager_card_exp_exchange_check_desc", ExpReward().rewardValue.ToString()));
}

void PopupManagerExchangeCheck::SetManagerReward(int grade, const Offers& offers) {
    gradeBGImg->color = Config::GetManagerGradeBGColor(grade);
    // Grades run from 1 to 3 and the array from 0, so grade 2 takes the second medal; another
    // grade makes at throw.
    gradeIconImg->SetSprite(Config::GetDynamicImg(GradeMedals.at(grade - 1)));
    textDesc->SetText(Tr("str_manager_card_exchange_check_desc", ProjectUtility::GetManagerGradeText(grade)));
    ShowOffers(offers);

    std::vector<int> filled(offers.begin(), offers.end());
    // Slots without a manager are left out of the draw: offers of 12, NoOffer and 30 leave two
    // entries, if both have rows, and the dice give index 0 or 1.
    std::erase_if(filled, [](int managerIdx) { return !ManagerCards::Row(managerIdx); });
    selectRewardManagerIdx = filled.empty() ? NoOffer : filled[Dice().Exclusive(0, Count(filled))];
}

void PopupManagerExchangeCheck::OnClickExchange() {
    if (isTrading)
        return;
    // This must come before the advert: Trade would otherwise take the cards with no manager to
    // give, and it reads the drawn manager's row unchecked.
    if (popupType == PopupType::Manager && selectRewardManagerIdx == NoOffer)
        return PopupToastmessage::Tell(Tr("str_manager_card_exchange_none"));

    isTrading = true;
    Adverts().ShowRewardAD(KsMaxProp::AdRewardType::Exchange, this, [this](bool watched) {
        // An unwatched advert unlocks the button for another try.
        isTrading = watched;
        if (watched)
            Trade();
    });
}

void PopupManagerExchangeCheck::Trade() {
    int total = 0;
    for (const auto& [managerIdx, count] : cachedSelectedManagerIdxs) {
        total += count;
        UserData().SetReward(RewardType::Manager, managerIdx, -count);
    }

    const bool isManager = popupType == PopupType::Manager;
    if (isManager)
        GrantManager();
    else
        GrantExpReward();
    // A material trade has no manager, so it is reported as grade 0.
    const int grade = isManager ? ManagerCards::Row(selectRewardManagerIdx)->manage_grade : 0;
    Track("m_exchange",
          {{"stage", ReportedStage()}, {"output_grade", grade}, {"use_count", total}, {"level", TrackedLevel()}});
}

void PopupManagerExchangeCheck::GrantExpReward() {
    const auto [type, idx, amount] = ExpReward();
    const BigInt granted = amount * rewardMultiCnt;
    if (type == RewardType::Currency && (idx == CurrencyID::Material || idx == CurrencyID::EventMaterial)) {
        // The hold goes on before the amount is credited, so the HUD's number waits for the
        // effect, and ReleaseMaterialText then brings it up to date.
        if (const Ref<HUD> hud = Screens().GetUI<HUD>())
            hud->MaterialTextHold = true;
        UserData().SetReward(type, idx, granted);
        // SetReward has already credited the amount, so the effect is told not to give it again.
        ProjectUtility::PlayGoodsEffect(type, idx, granted,
                                        {.OnEnd = ReleaseMaterialText, .ispopup = true, .reward = false});
    } else {
        ProjectUtility::PlayGoodsEffect(type, idx, granted);
    }
    HideWithSelection();
}

void PopupManagerExchangeCheck::GrantManager() {
    const PopupGacha::Opening pack{.gachatype = PopupGacha::OpenType::Exchange,
                                   .type = RewardType::Manager,
                                   .idx = selectRewardManagerIdx,
                                   .opentype = CardOpenType::SelectCard,
                                   .isGoodEffect = true};
    // The popups close and the achievement advances in the pack's callback, so neither happens at
    // the moment of the click.
    PopupGacha::Open(this, pack, [this] {
        HideWithSelection();
        GameRoot::Instance().AchievementSystem->AddProgress(EAchievementType::ExchangeCard, 1);
    });
}

void PopupManagerExchangeCheck::HideWithSelection() {
    Hide();
    Screens().CloseUI<PopupManagerExchangeSelect>();
}
