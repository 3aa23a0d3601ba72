/*
 * Shows what the player's figure says, with a dim screen that turns taps into steps of the
 * balloon. The balloon is loaded when none is held, and `DestroySayBalloon` lets go of it and
 * closes the dim.
 */
#include "game/island/scene/OutGamePlayer.h"

#include "engine/base/Callback.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/island/OutGameSystem.h"
#include "game/island/screens/OutGameSayBalloon.h"
#include "game/ui/UISystem.h"
#include "game/ui/screens/PopupGlobalDim.h"

REGISTER_COMPONENT(OutGamePlayer)

namespace {

constexpr float BalloonLingerSeconds = 0.1f;

} // namespace

void OutGamePlayer::OnCreate() {
    GameRoot::Instance().OutGameSystem->player = this;
}

void OutGamePlayer::ShowSayBalloon(int conversationIdx, int /*monumentIdx*/, const Callback<>& _endAction) {
    if (!GameRoot::Instance().OutGameSystem->island)
        Log::Error("OutGamePlayer ShowSayBalloon OutGameSystemIsland is null!!");

    if (!balloon) {
        Screens().LoadFloatingUI<OutGameSayBalloon>(this, [=, this](const Ref<OutGameSayBalloon>& loaded) {
            balloon = loaded;
            balloon->Init(&GetNode(), conversationIdx, _endAction);
        });
    }
    // The dim can be ready before the balloon has loaded, so its tap handler tests for one.
    Screens().OpenUI<PopupGlobalDim>(this, [this](const Ref<PopupGlobalDim>& dim) {
        dim->Init({this, [this] {
                       if (balloon)
                           balloon->OnClickBtn();
                   }});
    });
}

void OutGamePlayer::DestroySayBalloon() {
    // The field is emptied at once, so a new balloon can be loaded while the old one lingers for
    // 0.1 seconds. The lambda holds its own reference for the delayed destruction.
    if (const auto leaving = std::exchange(balloon, nullptr))
        leaving->After(BalloonLingerSeconds, [leaving] { leaving->GetNode().Destroy(); });
    Screens().CloseUI<PopupGlobalDim>();
}
