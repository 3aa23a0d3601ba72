#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

class OutGameSayBalloon;

/// The player's figure on the island, who can speak in a balloon.
class OutGamePlayer : public Component {
public:
    /// A tap anywhere brings the next line. `_endAction` decides when the balloon goes.
    void ShowSayBalloon(int conversationIdx, int monumentIdx, const Callback<>& _endAction);
    void DestroySayBalloon();

private:
    void OnCreate() override;

    Ref<OutGameSayBalloon> balloon;
};
