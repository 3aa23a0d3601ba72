/*
 * Runs a pack opening from payment to the result screen. Set draws and grants the cards first, and
 * what follows only reveals them: ClearGacha lays out a closed pack, CardPackOpen tears it, and
 * each turned card is counted until FinishDraw moves on to the next queued draw or the result.
 * Timers, routines and card callbacks hang on one lifetime, which is renewed for each pack and on
 * hiding, so nothing from an earlier pack reaches a later one. Clicks can hurry the steps that
 * otherwise run by themselves.
 */
#include "game/shop/packs/PopupGacha.h"

#include "engine/base/Callback.h"
#include "engine/base/Format.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/machine/services/Adverts.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/Config.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/managers/cards/ManagerCards.h"
#include "game/managers/screens/PopupNewManager.h"
#include "game/quests/AchievementModel.h"
#include "game/quests/AchievementSystem.h"
#include "game/quests/QuestSystem.h"
#include "game/services/KsMaxProp.h"
#include "game/shop/ShopSystem.h"
#include "game/shop/packs/CardDraw.h"
#include "game/shop/packs/CardPackSale.h"
#include "game/shop/packs/GachaCard.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tables/ShopTables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"
#include "game/userdata/UserDataSystem.h"
#include "game/userdata/records/StageData.h"

#include <algorithm>

REGISTER_COMPONENT(PopupGacha)

namespace {

/// Between the pack's arrival, its tearing, the first turn, and the last turn and the result.
constexpr float BeatSeconds = 0.5f;
// Waited after every card, the last one included.
constexpr float SecondsBetweenCards = 0.35f;

bool HasBanner() {
    const GameRoot& root = GameRoot::Instance();
    return MainData().StageData->StageIdx >= root.QuestSystem->interstitial_appear_stage;
}

// Finds a pack by its card group instead of its own index. The result may be nothing, so callers
// must test it.
Maybe<const Kestovan::ShopCardpackData> PackOfGroup(int group) {
    return Kestovan::Tables::GetTable<Kestovan::ShopCardpack>()->Find(
        [group](const Kestovan::ShopCardpackData& pack) { return pack.random_card_idx == group; });
}

} // namespace

void PopupGacha::Open(Owner owner, const Opening& opening, Callback<> onClose, const Callback<>& pay) {
    // Opening and payment are captured by value, because the popup may arrive after this call has
    // returned. Payment goes before Set, which draws and grants at once.
    const auto draw = [opening, pay](const Ref<PopupGacha>& popup) {
        pay();
        popup->Set(opening);
    };
    // The draw does not depend on the opener living to see it.
    Screens().OpenUI<PopupGacha>(&Screens(), draw, {std::move(owner), std::move(onClose)});
}

void PopupGacha::OnCreate() {
    UIBase::OnCreate();
    cardopen_btn->OnClick.Subscribe(this, [this] { CardPackOpen(); });
    Skip_btn->OnClick.Subscribe(this, [this] { SkipClick(); });
    BaseReward_btn->OnClick.Subscribe(this, [this] { ExtraRewardCheck(); });
    VipReward_btn->OnClick.Subscribe(this, [this] { VipReward(); });
    AdReward_btn->OnClick.Subscribe(this, [this] { AdReward(); });
    GoVip_btn->OnClick.Subscribe(this, [this] { govipClick(); });
    ShopRetry->GetBtn()->OnClick.Subscribe(this, [this] { ShopRetryReward(); });
    // Read before a result can paint the price red; SetResultbtn needs it to restore the
    // template's colour.
    retryPriceColor = ShopRetry->GetText()->color;
}

void PopupGacha::OnShowBefore() {
    UIBase::OnShowBefore();
    if (HasBanner())
        Adverts().ShowBannerAD(BannerPosition::TopCenter);
}

void PopupGacha::OnHideAfter() {
    // Stops the reveal where it stands, so no timer or routine goes on in a hidden popup. The
    // cards were granted in Set and are not affected.
    disposables.Renew();
    UIBase::OnHideAfter();
    if (HasBanner())
        Adverts().HideBannerAD();
}

// Order matters: the lists are emptied before the draw fills them, and the draw comes before
// ClearGacha, whose timer leads to a reveal that reads the front of the queue.
void PopupGacha::Set(const Opening& next) {
    opening = next;
    draws = 0;
    IsOnlyRecive = opening.gachatype == OpenType::Exchange;
    isExtraReward = false;
    IsNewCard = false;
    SelectCardData.clear();
    ResultCardData.clear();
    newManagers.clear();
    introductions.clear();

    ShowLook();
    CardSetReward();
    ClearGacha();
}

// The first case that fits decides the art: quest and exchange share one look, then comes a skin
// named by a Normal opening, then the pack that sells this group. If none fits, the art keeps the
// skin it had.
void PopupGacha::ShowLook() const {
    const bool isQuest = opening.gachatype == OpenType::Quest;
    const auto pack = PackOfGroup(opening.idx);
    if (isQuest || opening.gachatype == OpenType::Exchange)
        packArt->SetSkin("CardPack_Quest");
    else if (opening.gachatype == OpenType::Normal && !opening.SelectCardSkin.empty())
        packArt->SetSkin(opening.SelectCardSkin);
    else if (pack)
        packArt->SetSkin(pack->resource_prefeb);

    baseRewardTitle->SetText(Tr(isQuest ? "str_popup_reward_title" : "str_manager_card_exchange_gain_title"));
    baseRewardText->SetText(Tr(isQuest ? "str_get_reward_button" : "str_manager_card_exchange_gain_button"));
    CardPackName->SetText(pack && opening.gachatype == OpenType::Shop ? Tr(pack->name) : "");
    ReddotCount->SetText(std::to_string(opening.value));

    const GameRoot& root = GameRoot::Instance();
    interstitialText->SetActive(isQuest && !root.ShopSystem->VIP && root.QuestSystem->IsInterstitialAd());
}

// The guarantee is passed on for AllFacility alone; the other ways ignore it. SelectCard reads idx
// as a manager, and SelectCards uses its own list in place of idx and value.
std::vector<int> PopupGacha::Draw() const {
    switch (opening.opentype) {
    case CardOpenType::AllFacility: return CardDraw::FromAllFacilities(opening.idx, opening.value, opening.guarantee);
    case CardOpenType::UserFacility: return CardDraw::FromUserFacilities(opening.idx, opening.value);
    case CardOpenType::SelectCard: return CardDraw::GetSelectCard(opening.idx, opening.value);
    case CardOpenType::SelectCards: return CardDraw::GetSelectCards(opening.selectcards);
    }
    return {};
}

void PopupGacha::CardSetReward() {
    const std::vector<int>& drawn = SelectCardData.emplace_back(Draw());
    ++draws;
    for (const int managerIdx : drawn) {
        // Ownership has to be asked before the grant on the next line, or no manager would ever
        // count as new. The set holds a manager once, however many copies are drawn.
        if (!ManagerCards::Owned(managerIdx))
            newManagers.insert(managerIdx);
        UserData().SetReward(Config::RewardType::Manager, managerIdx, 1);
        // Gathers the cards across draws, while each draw also keeps a queue entry of its own for
        // the reveal.
        ResultCardData.push_back(managerIdx);
    }
}

// Prepares the table for the draw at the front of the queue. Renewing the lifetime first drops the
// timers, routines and card callbacks of the pack before. Afterwards the pack opens by itself
// after a beat unless a click is quicker.
void PopupGacha::ClearGacha() {
    disposables.Renew();
    CardOpencount = 0;
    isTorn = false;
    isTurning = false;
    laidCards.clear();
    for (const Ref<GachaCard>& card : cards)
        card->SetActive(false);

    resultobj->SetActive(false);
    CardPackName->SetActive(false);
    Skip_btn->SetActive(false);
    GachaDim->SetActive(false);
    CardPositionobj->SetActive(true);
    ClicktoContinue->SetActive(true);
    cardopen_btn->SetInteractable(true);
    packArt->Play("CardPack_Idle");
    ::After(disposables, BeatSeconds, [this] { CardPackOpen(); });
}

void PopupGacha::CardPackOpen() {
    // The click and the timer both lead here; whichever comes second finds the pack torn and does
    // nothing.
    if (std::exchange(isTorn, true))
        return;
    cardopen_btn->SetInteractable(false);
    ClicktoContinue->SetActive(false);
    packArt->Play("CardPack_Open");
    SetRewarCarddValue();
    OpenSkipbtn();
    ::After(disposables, BeatSeconds, [this] { SkipClick(); });
    // With cards on the table this returns at once, since none is turned yet. It is there for an
    // empty draw: no turn would ever report, and the popup would stay on a torn pack.
    resultbtnopen();
}

void PopupGacha::SetRewarCarddValue() {
    const std::vector<int>& drawn = SelectCardData.front();
    // Lays no more cards than the template has places. Cards beyond that are not turned here, but
    // they have been granted and still count in the result.
    for (size_t i = 0; i < std::min(drawn.size(), cards.size()); ++i) {
        laidCards.push_back(cards[i]);
        cards[i]->SetActive(true);
        cards[i]->Set(drawn[i], {disposables, [this](int managerIdx) { OnCardTurned(managerIdx); }});
    }
    // The animation is chosen by the number of cards laid, so 5 cards play "Open_05". There is
    // none for an empty table.
    if (!laidCards.empty())
        CardPositionobj->GetComponent<Animator>()->Play(Format("Open_0{0}", laidCards.size()));
}

void PopupGacha::OpenSkipbtn() const {
    Skip_btn->SetActive(!laidCards.empty());
}

// Called by the button and by the timer set in CardPackOpen. The flag keeps a second call from
// starting a second turning routine on the same cards.
void PopupGacha::SkipClick() {
    Skip_btn->SetActive(false);
    if (!std::exchange(isTurning, true))
        ::StartRoutine(disposables, SkipCardGacha());
}

Routine PopupGacha::SkipCardGacha() {
    // A copy of the cards still covered at the start. One that the player turns meanwhile stays in
    // the list; OpenCard ignores it, and its pause is still waited.
    std::vector<Ref<GachaCard>> faceDown = laidCards;
    std::erase_if(faceDown, [](const Ref<GachaCard>& card) { return card->IsOpen(); });
    GachaDim->SetActive(laidCards.size() > 1);
    for (const Ref<GachaCard>& card : faceDown) {
        card->OpenCard();
        // Holds the next card back while a new manager is introduced. The pause starts after that,
        // so without introductions three cards take about 3 x 0.35 = 1.05 seconds.
        co_await Wait::Until([this] { return !IsIntroducing(); });
        co_await Wait::Seconds(SecondsBetweenCards);
    }
    GachaDim->SetActive(false);
}

void PopupGacha::OnCardTurned(int managerIdx) {
    // Erasing succeeds for the first copy only, so a new manager drawn twice is introduced once.
    // If an introduction is already up, the manager just joins the queue.
    if (newManagers.erase(managerIdx) > 0) {
        introductions.push_back(managerIdx);
        if (!IsNewCard)
            IntroduceNextManager();
    }
    // Progress counts turned cards, and only those of shop packs; rewards do not add to it.
    if (opening.gachatype == OpenType::Shop)
        GameRoot::Instance().AchievementSystem->AddProgress(EAchievementType::OpenCard, 1);

    ++CardOpencount;
    resultbtnopen();
}

// Each introduction calls this again when it is done, which works through the queue one popup at a
// time until it is empty. The flag is raised before the popup opens, so a card turned meanwhile
// queues instead of opening a second one.
void PopupGacha::IntroduceNextManager() {
    if (introductions.empty())
        return;
    IsNewCard = true;
    const int managerIdx = introductions.front();
    introductions.pop_front();
    PopupNewManager::Open(managerIdx, {this, [this] { IntroduceNextManager(); }});
}

void PopupGacha::resultbtnopen() {
    if (CardOpencount < Count(laidCards))
        return;
    Skip_btn->SetActive(false);
    ::StartRoutine(disposables, FinishDraw());
}

Routine PopupGacha::FinishDraw() {
    co_await Wait::Seconds(BeatSeconds);
    // The revealed draw leaves the queue only now; SetRewarCarddValue reads it from the front.
    // With two draws queued, the first pass leaves one and lays out a new pack, and the second
    // leaves none and shows the result.
    SelectCardData.pop_front();
    if (SelectCardData.empty()) {
        ResultCard();
        co_return;
    }
    // The next pack would tear unseen behind a new manager.
    co_await Wait::Until([this] { return !IsIntroducing(); });
    // Has to stay the last step: it renews the lifetime that this routine itself was started on.
    ClearGacha();
}

void PopupGacha::ResultCard() {
    CardPackName->SetActive(true);
    resultobj->SetActive(true);
    CurrentCardHouse.HideAll();
    // One cell for each manager, in the order first drawn, with its number of copies. Cards 7, 4,
    // 7 give a cell for 7 with 2 and a cell for 4 with 1.
    std::set<int> comparedata;
    for (const int managerIdx : ResultCardData) {
        if (!comparedata.insert(managerIdx).second)
            continue;
        const Ref<ItemCardInventory> cell = CurrentCardHouse.Take(cardresult, CardResultparentTr);
        cell->SetData(managerIdx);
        cell->SetGachaCnt(static_cast<int>(std::ranges::count(ResultCardData, managerIdx)));
    }
    SetResultbtn();
}

void PopupGacha::SetResultbtn() const {
    const GameRoot& root = GameRoot::Instance();
    const bool inTutorial = root.TutorialSystem->IsActive();
    // The reward buttons and the retry button exclude each other, because one needs a reward
    // opening and the other its opposite. A tutorial hides both.
    ShowRewardButtons(IsRewardOpening() && !IsOnlyRecive && !inTutorial && CurMode().StageData->StageIdx != 1);

    const bool isFreePack = opening.idx == Config::CardType::ADPack || opening.idx == Config::CardType::EventADPack;
    ShopRetry->SetActive(!IsRewardOpening() && !isFreePack && !opening.blockRetry && !inTutorial);
    if (opening.retryTarget) {
        // Asked after the purchase was paid, so it tells what a repeat would cost now. If ten of
        // 12 tickets were spent, 2 are left and the button shows the gem price.
        const CardPackSale::Price price = opening.retryTarget->GetPaidIcon();
        ShopRetry->SetIcon(price.icon);
        ShopRetry->SetCnt(price.text);
        // It stays a button, which opens the popup that tells of too few gems; its price says so beforehand.
        ShopRetry->GetText()->color = price.affordable ? retryPriceColor : Config::GetTextColor("Default_Red");
    }
    CardPositionobj->SetActive(false);
    GachaDim->SetActive(false);
    Skip_btn->SetActive(false);
}

void PopupGacha::ShopRetryReward() {
    // Keeps its own reference, because a successful purchase leads to a new Set, which overwrites
    // the opening that holds the target.
    const Ref<CardPackSale> sale = opening.retryTarget;
    // Repeats the size of the last purchase. When the gems fall short the sale returns false and
    // this popup closes; without a target nothing happens.
    if (sale && !(sale->IsPrevTen() ? sale->OnClickTen() : sale->OnClickOne()))
        Hide();
}
