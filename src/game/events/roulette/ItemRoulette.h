#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include "game/ui/widgets/ItemReward.h"

/// A slot of a wheel that shows either its reward or a challenge in its place.
class ItemRoulette : public Component {
public:
    void Set(int order, bool bChallenge);

    int Order() const { return rouletteOrder; }

private:
    Ref<ItemReward> rewards;
    Ref<Node> challengeObj;
    Ref<Text> callengeValue;
    Ref<Image> challengeBg;
    TEMPLATE_FIELDS(rewards, challengeObj, callengeValue, challengeBg)

    int rouletteOrder = 1;
};
