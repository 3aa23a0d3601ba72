#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "game/ui/UIBase.h"

/// The roulette coins that the event stage's machine made while the player was away. They are credited as it closes.
class PopupEventOfflineReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventOfflineReward"};

    /// Shows what `seconds` away earned, or adds them to the absence on show; `onClose` runs as it closes.
    static void Offer(int seconds, const Callback<>& onClose = {});

    /// The seconds away, already capped by the caller. A second absence while it is open adds to the first.
    void Set(int _diffTime);
    void Hide() override;

    /// The coins that closing it will credit.
    const BigInt& EarnCoin() const { return earnCoin; }
    /// What `seconds` away earn at a machine that makes `value` coins every `productionTime` seconds.
    static BigInt Earnings(const BigInt& value, float productionTime, int seconds);

private:
    void OnCreate() override;

    Ref<Button> GetReward_btn;
    Ref<Text> OfflineTimeText;
    Ref<Text> OfflineRewardText;
    Ref<Image> OfflineRewardGuage;
    BigInt earnCoin;
    float offlineGuageMaxWidth = 0;
    /// The seconds of the absences shown so far.
    int awaySeconds = 0;
    TEMPLATE_FIELDS(GetReward_btn, OfflineTimeText, OfflineRewardText, OfflineRewardGuage)
};
