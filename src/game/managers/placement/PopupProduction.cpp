/*
 * Plays a queue of messages over a world position and hides the popup once the queue is empty.
 * Init stores the queue and starts a short timer; ShowProduction then subscribes to the animator,
 * and each finished pass of the animation makes Play take the next message. Timer and subscription
 * share one lifetime, so renewing it ends both.
 */
#include "game/managers/placement/PopupProduction.h"

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "game/core/ConfigAsset.h"
#include "game/core/Utility.h"
#include "game/ui/UIBase.h"

REGISTER_COMPONENT(PopupProduction)

namespace {

constexpr float SecondsBeforeFirst = 0.5f;
constexpr std::string_view MessageState = "ShowValue";

} // namespace

void PopupProduction::OnCreate() {
    UIBase::OnCreate();
    canvas = GetNode().GetComponentInParents<Canvas>();
}

void PopupProduction::OnShowBefore() {
    UIBase::OnShowBefore();
    valueMessage->SetActive(false);
}

void PopupProduction::OnHideAfter() {
    disposable.Renew();
    UIBase::OnHideAfter();
}

void PopupProduction::Init(std::queue<Sequence> seqList, Ref<Node> worldPos) {
    // A second Init may come while messages still play; the old timer and subscription must go
    // first, or both would take from the new queue.
    disposable.Renew();
    valueMessage->SetActive(false);
    valueMessage->SetLocalPosition({});
    followTrans = std::move(worldPos);
    direction = std::move(seqList);
    ::After(disposable, SecondsBeforeFirst, [this] {
        ShowProduction();
        MoveScreen();
    });
}

void PopupProduction::ShowProduction() {
    valueMessage->SetActive(true);
    productionAni->OnStateUpdate.Subscribe(disposable, [this](const std::string& state, float time) {
        if (state == MessageState && time >= 1)
            Play();
    });
    Play();
}

void PopupProduction::Play() {
    if (direction.empty())
        return Hide();
    const Sequence message = std::move(direction.front());
    direction.pop();

    icon->SetSprite(message.icon);
    value->SetText(message.value);
    value->color = Config::GetTextColor(message.color_key);
    productionAni->Play(MessageState);
    if (message.rotation)
        rotationAni->Play();
    else
        rotationAni->Pause();
}

void PopupProduction::MoveScreen() const {
    if (!followTrans)
        return;
    Vec2 place = Kestovan::Utility::worldToUISpace(canvas, followTrans->Position());
    // The lodge and the exit have their origins near the screen's edge.
    const Rect screen = GetNode().WorldRect();
    // Half the narrower of message and popup, so that even a message wider than the popup leaves
    // the clamp a valid range. With a screen from 0 to 1000 and a message 300 wide, the centre
    // stays between 150 and 850.
    const float reach = std::min(valueMessageImg->GetNode().Size().x, GetNode().Size().x) / 2;
    place.x = std::clamp(place.x, screen.min.x + reach, screen.max.x - reach);
    valueMessage->SetPosition(place);
}

void PopupProduction::Hide() {
    followTrans = nullptr;
    UIBase::Hide();
}
