#pragma once

// Every pack is opened here. `Set` draws and grants the cards at once, so closing the game loses none of them. The rest
// is show: the pack tears, the cards turn one by one, and the result offers its buttons (PopupGacha.cpp). A reward's
// cards may then be drawn again for an advert before they are taken (PopupGachaReceive.cpp).

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Button.h"
#include "game/core/Config.h"
#include "game/managers/cards/ItemCardInventory.h"
#include "game/shop/packs/CardDraw.h"
#include "game/shop/packs/CardPackSale.h"
#include "game/shop/packs/GachaCard.h"
#include "game/ui/CellCache.h"
#include "game/ui/UIBase.h"
#include "game/ui/screens/RewardGauge.h"
#include "game/ui/widgets/ButtonIconText.h"

#include <deque>
#include <set>

class PopupGacha : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupGacha"};

    /// Where the pack came from, which chooses its look and its buttons.
    enum class OpenType { Quest, Normal, Exchange, Shop };

    struct Opening {
        OpenType gachatype = OpenType::Quest;
        /// The reward type that its icon flies as: a card or a manager.
        int type = Config::RewardType::Card;
        /// The `RandomCard` group, or for `SelectCard` the manager.
        int idx = 0;
        /// How many cards.
        int value = 1;
        CardOpenType opentype = CardOpenType::UserFacility;
        /// Taking the reward flies its icon to the bar.
        bool isGoodEffect = false;
        CardDraw::Guarantee guarantee;
        /// The look of a `Normal` opening.
        std::string SelectCardSkin;
        /// The managers of a `SelectCards` opening.
        std::vector<int> selectcards;
        /// What the retry button buys from.
        Ref<CardPackSale> retryTarget;
        bool blockRetry = false;
    };

    /// `pay` takes the price right before the draw. An opening that never arrives, being asked for while the popup
    /// loads or cut off by a change of scene, thus costs nothing.
    static void Open(Owner owner, const Opening& opening, Callback<> onClose = {}, const Callback<>& pay = {});

    void Set(const Opening& next);

    void OnShowBefore() override;
    void OnHideAfter() override;

    /// A new manager is being introduced, and the cards wait for it.
    bool IsNewCard = false;

private:
    void OnCreate() override;

    void ShowLook() const;
    /// Draws and grants, and queues the cards for a reveal of their own.
    void CardSetReward();
    std::vector<int> Draw() const;
    void ClearGacha();
    void CardPackOpen();
    void SetRewarCarddValue();
    void OpenSkipbtn() const;
    void SkipClick();
    Routine SkipCardGacha();
    void OnCardTurned(int managerIdx);
    void IntroduceNextManager();
    /// Once every card on the table is turned, goes on to the next draw or to the result.
    void resultbtnopen();
    Routine FinishDraw();
    bool IsIntroducing() const { return IsNewCard || !introductions.empty(); }
    void ResultCard();
    void SetResultbtn() const;
    void ShopRetryReward();

    bool IsRewardOpening() const { return opening.opentype != CardOpenType::AllFacility; }
    void CheckRewardCountImage() const { gauge->Draw(); }
    void ShowRewardButtons(bool canDouble) const;
    void DrawAgain(int times);
    void VipReward() { DrawAgain(1); }
    void AdReward();
    void govipClick();
    void VipCheck() const;
    void ExtraRewardCheck();
    void ExtraRewardPopup();
    void AdRewardExtra();
    void AdwillShowup();
    void CheckRewardCount() const { gauge->AddMark(BaseReward_btn->Position()); }
    void FlyReward(int times, const Callback<>& onLanded = {}) const;

    Opening opening;
    /// How many draws it has had: more than one after an advert or VIP.
    int draws = 0;
    /// The draws still to be revealed, the one on the table first.
    std::deque<std::vector<int>> SelectCardData;
    /// The cards of all its draws.
    std::vector<int> ResultCardData;
    /// Those that the player did not own before, until they have been turned; then they queue to be introduced.
    std::set<int> newManagers;
    std::deque<int> introductions;
    /// The cards on the table, and how many of them are turned.
    std::vector<Ref<GachaCard>> laidCards;
    int CardOpencount = 0;
    bool isTorn = false;
    bool isTurning = false;
    /// Only the receive button is offered, and it takes its doubled way.
    bool IsOnlyRecive = false;
    /// The extra offer's advert was asked for: the receipt has been counted once already.
    bool isExtraReward = false;
    /// Owns what is under way for the pack on the table.
    Lifetime disposables;
    CellCache<ItemCardInventory> CurrentCardHouse;

    /// For the analytics; they carry over from one opening to the next.
    int multiple = 0;
    int adsView = 0;
    int adsView_2 = 0;

    Ref<Animator> packArt;
    Ref<Button> cardopen_btn;
    Ref<Button> Skip_btn;
    Ref<Node> ClicktoContinue;
    Ref<Button> BaseReward_btn;
    Ref<Button> VipReward_btn;
    Ref<Button> AdReward_btn;
    Ref<Button> GoVip_btn;
    Ref<ButtonIconText> ShopRetry;
    /// The retry's price as its template draws it, for a price that the player can pay.
    Color retryPriceColor;
    Ref<Text> ReddotCount;
    Ref<Text> CardPackName;
    Ref<Node> GachaDim;
    /// As many as a reveal can show; the template lays out those that are active.
    std::vector<Ref<GachaCard>> cards;
    Ref<Node> CardPositionobj;
    Prototype<ItemCardInventory> cardresult;
    Ref<Node> CardResultparentTr;
    Ref<Node> resultobj;
    Ref<Text> baseRewardText;
    Ref<Text> baseRewardTitle;
    Ref<Node> interstitialText;
    Ref<RewardGauge> gauge;
    /// The marks that say that doubling fills the gauge.
    std::vector<Ref<Node>> rewardImage;
    TEMPLATE_FIELDS(packArt, cardopen_btn, Skip_btn, ClicktoContinue, BaseReward_btn, VipReward_btn, AdReward_btn,
                    GoVip_btn, ShopRetry, ReddotCount, CardPackName, GachaDim, cards, CardPositionobj, cardresult,
                    CardResultparentTr, resultobj, baseRewardText, baseRewardTitle, interstitialText, gauge,
                    rewardImage)
};
