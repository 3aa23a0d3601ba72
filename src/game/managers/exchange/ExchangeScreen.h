#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/core/Config.h"
#include "game/ui/UIBase.h"

#include <array>

/// What the exchange's selection and confirmation share: the display of what the trade will bring.
class ExchangeScreen : public Kestovan::UIBase {
public:
    /// The trade is for a manager's card, or for material.
    enum class PopupType { Manager, ExpCoin };

    /// How many cards of each manager are given; never 0.
    using Selection = OrderedMap<int, int>;
    /// The managers of one grade, one for each of the exchange's facilities.
    using Offers = std::array<int, 3>;
    static constexpr int NoOffer = -1;

    /// The "stage" of the exchange's reports. A stage that has just been cleared still counts as the one in play.
    static int ReportedStage();

protected:
    /// What one trade for material brings.
    static Config::RewardItemData ExpReward();

    void SetKind(PopupType type);
    void ShowOffers(const Offers& offers) const;
    void ShowExpReward(int multiplier) const;

    PopupType popupType = PopupType::Manager;

private:
    Ref<Node> LayoutManager;
    std::vector<Ref<Node>> offerCards;
    std::vector<Ref<Image>> managerImgs;
    std::vector<Ref<Image>> managerFacilityImgs;
    std::vector<Ref<Text>> textManagerNames;
    Ref<Node> LayoutExpCoin;
    Ref<Image> expCoinImg;
    Ref<Text> expCoinCntText;
    TEMPLATE_FIELDS(LayoutManager, offerCards, managerImgs, managerFacilityImgs, textManagerNames, LayoutExpCoin,
                    expCoinImg, expCoinCntText)
};
