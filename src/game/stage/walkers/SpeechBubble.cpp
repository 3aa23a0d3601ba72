#include "game/stage/walkers/SpeechBubble.h"

REGISTER_COMPONENT(SpeechBubble)

void SpeechBubble::OnCreate() {
    textStateMessageAni->OnStateEnter.Subscribe(this, [this](const std::string& state) {
        if (state == "Init")
            ShowNext();
    });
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
