#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <deque>

/// Shows texts over a walker's head, one after another. Its animator plays "Show" and then returns to "Init".
class SpeechBubble : public Component {
public:
    void Show(const std::string& text);
    /// Forgets what is showing or queued.
    void Clear();

private:
    void OnCreate() override;
    void LateUpdate() override;
    void ShowNext();

    Ref<Animator> textStateMessageAni;
    Ref<Text> textStateMessage;
    /// Slides along its tail to stay on the screen.
    Ref<Node> plate;
    TEMPLATE_FIELDS(textStateMessageAni, textStateMessage, plate)

    std::deque<std::string> messageQueue;
    bool messagePlay = false;
};
