#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

#include <array>

namespace Kestovan {
struct ShopCardpackData;
}

/// The two buttons that sell a pack, one or ten at a time: for its tickets while there are enough, else for gems.
/// The shop's entry and the pack's info popup each hold one.
class CardPackSale : public Component {
public:
    struct Price {
        Sprite icon;
        std::string text;
        /// Whether the player holds that many tickets or gems now.
        bool affordable = true;
    };

    /// The line for each grade, such as "Rare 20%".
    static std::array<std::string, 3> OddsTexts(int group);
    /// `pay` runs as the cards are drawn, or never. `retryTarget`, if any, sells the same again from the result.
    static void OpenPacks(const Kestovan::ShopCardpackData& pack, int count, const Ref<CardPackSale>& retryTarget,
                          const Callback<>& pay);

    /// Follows the ticket count from now on.
    void Set(const Kestovan::ShopCardpackData& row);
    void StopFollowing() { disposables.Renew(); }
    /// Sells nothing until the next `Set`; the prices stay as they were drawn.
    void Clear();

    /// False, with nothing spent, when the gems fall short.
    bool OnClickOne() { return Buy(1); }
    bool OnClickTen() { return Buy(Ten); }
    bool IsPrevTen() const { return prevOpenCnt == Ten; }
    /// What it costs to repeat the last purchase.
    Price GetPaidIcon() const { return PriceOf(prevOpenCnt); }

    /// Runs when the popup that told of too few gems closes.
    Callback<> OnInsufficientClosed;

private:
    static constexpr int Ten = 10;

    void OnCreate() override;
    bool Buy(int count);
    int Tickets() const;
    Price PriceOf(int count) const;
    void ShowPrices() const;
    static void OpenCardPackLog(int packIdx, int use_currency, int open_cnt);

    Maybe<const Kestovan::ShopCardpackData> pack;
    int prevOpenCnt = -1;
    Lifetime disposables;

    Ref<Button> OneBtn;
    Ref<Button> TenBtn;
    Ref<Image> OneIconImg;
    Ref<Image> TenIconImg;
    Ref<Text> textOne;
    Ref<Text> textTen;
    /// The opening offers no second purchase.
    bool blockRetry = false;
    TEMPLATE_FIELDS(OneBtn, TenBtn, OneIconImg, TenIconImg, textOne, textTen, blockRetry)
};
