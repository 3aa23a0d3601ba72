#include "game/stage/walkers/SpeechBubble.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/scene/Component.h"

REGISTER_COMPONENT(SpeechBubble)

namespace {
/// The pixels from the tail to the plate's nearer end, at the least.
constexpr float TailRoom = 30;
} // namespace

void SpeechBubble::OnCreate() {
    textStateMessageAni->OnStateEnter.Subscribe(this, [this](const std::string& state) {
        if (state == "Init")
            ShowNext();
    });
}

void SpeechBubble::LateUpdate() {
    const float half = std::min(plate->Size().x, ScreenSize.x) / 2;
    const float x = std::clamp(Canvas::ScreenPosition(GetNode()).x, 0.0f, ScreenSize.x);
    // Panels hang at the sides, so it leans towards the middle as far as its tail allows.
    const float reach = std::max(half - TailRoom, 0.0f);
    const float middle = std::clamp(ScreenSize.x / 2, x - reach, x + reach);
    plate->SetOffset({std::clamp(middle, half, ScreenSize.x - half) - x, 0});
}

void SpeechBubble::Show(const std::string& text) {
    messageQueue.push_back(text);
    if (!messagePlay)
        ShowNext();
}

void SpeechBubble::Clear() {
    messageQueue.clear();
    messagePlay = false;
    SetActive(false);
}

void SpeechBubble::ShowNext() {
    messagePlay = !messageQueue.empty();
    // Most bubbles are silent most of the time, and cost nothing while inactive.
    SetActive(messagePlay);
    if (!messagePlay)
        return;
    textStateMessage->SetText(std::move(messageQueue.front()));
    messageQueue.pop_front();
    textStateMessageAni->Play("Show");
}
