#pragma once

#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"

#include <deque>

/// Shows texts over a walker's head, one after another. Its animator plays "Show" and then returns to "Init".
class SpeechBubble : public Component {
public:
    void Show(const std::string& text);
    /// Forgets what is showing or queued.
    void Clear();

private:
    void OnCreate() override;
    void ShowNext();

    Ref<Animator> textStateMessageAni;
    Ref<Text> textStateMessage;
    TEMPLATE_FIELDS(textStateMessageAni, textStateMessage)

    std::deque<std::string> messageQueue;
    bool messagePlay = false;
};
