#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "game/tables/EventTables.h"
#include "game/ui/UIBase.h"

#include <optional>
#include <vector>

#include "game/ui/widgets/ItemReward.h"

/// The event's roulette. A spin for coins, whose price rises with each one, or for gems, lands on a slot of the
/// normal wheel; an advert then buys a second spin that multiplies the reward when it lands on the same slot. Each
/// paid spin fills the mileage gauge, and a full gauge pays for one spin of the gold wheel.
///
/// Nothing is paid until the wheel stops, and while a wheel turns no button takes a press. A result that is not
/// claimed before the popup is put away is lost.
class PopupEventRoulette : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventRoulette"};

    enum class State { None, Normal, Gold, Reward, GoldReward };

    /// The spin buttons.
    void OnClickRun();
    void OnClickManaRun();
    void OnClickGoldRun();
    /// Takes the result on show.
    void OnClickGetReward();
    /// Watches an advert for the second spin.
    void OnClickMatching();

    State CurState() const { return state; }
    /// A wheel is turning, and its result is not yet paid.
    bool IsTurning() const { return turning; }

    void OnShowBefore() override;
    void OnHideBefore() override;
    void OnHideAfter() override;

private:
    using Slot = Kestovan::EventGachaRandomData;

    void OnCreate() override;
    void OnDestroy() override;

    void ChangeState(State next);
    /// Turns a wheel to `selectOrder` and then calls `end`.
    void StartAction(bool gold, int selectOrder, Callback<> end);
    void SetRewards() const;
    void UpdateMileage() const;
    void SendLog(int type, int idx) const;

    void UpdateGachaRun(int count);
    void UpdateCoin(const BigInt& coin);
    void UpdateCash(int cash);
    void ShowCoinPrice() const;
    /// Shows the spin buttons that the state offers, each usable when the player can pay for it.
    void ShowControls() const;
    void StartMatching();
    void ShowResult() const;
    /// Ends a spin under way without its end.
    void StopTurning();
    void Grant(const Slot& slot, const BigInt& amount) const;

    Ref<Animator> rouletteAnimator;
    std::vector<Ref<ItemReward>> normalRewardsList;
    std::vector<Ref<ItemReward>> goldRewardsList;
    Ref<Node> normalBoard;
    Ref<Node> goldBoard;
    Ref<Text> rouletteCoinText;
    Ref<Text> rouletteCashText;
    Ref<Text> successMessageText;
    Ref<Button> runRouletteBtn;
    Ref<Button> runManaRouletteBtn;
    Ref<Button> runGoldRouletteBtn;
    Ref<Button> rewardGetBtn;
    OptionalRef<Button> rewardGoldGetBtn;
    Ref<Button> rewardMatchingBtn;
    /// The advert mark on the matching spin, put away while the lesson gives that spin free.
    Ref<Image> rewardMatchingAdIcon;
    OptionalRef<Text> mileageText;
    OptionalRef<Image> mileageSlider;
    Ref<ItemReward> rewardOrigin;
    Ref<ItemReward> rewardMatchingLeft;
    Ref<ItemReward> rewardMatchingRight;
    Ref<ItemReward> rewardFail;
    Ref<ItemReward> rewardSuccess;
    TEMPLATE_FIELDS(rouletteAnimator, normalRewardsList, goldRewardsList, normalBoard, goldBoard, rouletteCoinText,
                    rouletteCashText, successMessageText, runRouletteBtn, runManaRouletteBtn, runGoldRouletteBtn,
                    rewardGetBtn, rewardGoldGetBtn, rewardMatchingBtn, rewardMatchingAdIcon, mileageText, mileageSlider,
                    rewardOrigin, rewardMatchingLeft, rewardMatchingRight, rewardFail, rewardSuccess)

    State state = State::None;
    Lifetime disposables;
    /// The spin under way; its end is dropped with it.
    Lifetime spin;
    bool turning = false;
    BigInt needCost;
    BigInt curCoin;
    int curCash = 0;
    std::optional<Kestovan::EventGachaRandomData> resultData;
    int roulette_mileage_max = 1;
    int roulette_mileage_point = 0;
    int roulette_bonus_ratio = 1;
    bool successMatching = false;
};
