/*
 * Plays a queue of figures one by one. Show takes the queue over, ShowNext fills the fields and
 * starts the animation, and its end calls ShowNext again.
 */
#include "game/stage/screens/InGameProduction.h"
#include "engine/base/Callback.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(InGameProduction)

namespace {

constexpr std::string_view ShowValue = "ShowValue";

} // namespace

void InGameProduction::OnEnable() {
    productionAni->OnStateUpdate.Subscribe(WhileActive(), [this](const std::string& state, float progress) {
        if (state == ShowValue && progress >= 1)
            ShowNext();
    });
}

void InGameProduction::Show(std::deque<Sequence> messages, Callback<> endAction) {
    SetActive(true);
    direction = std::move(messages);
    onEnd = std::move(endAction);
    ShowNext();
}

void InGameProduction::ShowNext() {
    // Hidden before the callback runs, so that a callback which calls Show again is not hidden
    // afterwards. An empty queue ends here at once.
    if (direction.empty()) {
        SetActive(false);
        onEnd.RunOnce();
        return;
    }
    title->SetText(direction.front().title);
    icon->SetSprite(direction.front().icon);
    value->SetText(direction.front().value);
    direction.pop_front();
    productionAni->Play(ShowValue);
}
