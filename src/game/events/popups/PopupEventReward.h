#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"
#include "game/ui/widgets/ItemReward.h"

#include <vector>

/// The event's rewards that were credited and not yet shown, as pass claims on the event stage leave them. However it
/// closes, it flies them to their counters and empties the list.
class PopupEventReward : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupEventReward"};

    void OnShowBefore() override;
    void OnHideAfter() override;
    void Hide() override;

    void OnClickGetAll();

private:
    Prototype<ItemReward> rewardInst;
    Ref<Node> root;
    std::vector<Ref<ItemReward>> loadedObjects;
    TEMPLATE_FIELDS(rewardInst, root)
};
