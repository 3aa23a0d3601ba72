#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "game/ui/widgets/ItemReward.h"

/// A button that advertises the event roulette's package.
class GachaPackageBanner : public Component {
public:
    /// It shows only for the roulette, and only while there is such an offer.
    void Show(int facilityIdx);
    void OnClickPurchase();

private:
    void OnCreate() override;
    void OnDisable() override { disposables.Renew(); }
    void ChangeValue(int remainTime);

    int packageIdx = 0;
    Lifetime disposables;

    Ref<Text> packageDesc;
    std::vector<Ref<ItemReward>> rewardList;
    TEMPLATE_FIELDS(packageDesc, rewardList)
};
