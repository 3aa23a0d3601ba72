#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "game/tutorial/TutorialEntity.h"

class Text;

/// Types out a line. A tap completes it, and a tap on the complete line goes on.
class TutorialEntityConversation : public TutorialEntity {
public:
    TutorialEntityConversation();

    void StartEntity() override;
    void TextAllPrint();

protected:
    /// The player has tapped the complete line.
    virtual void GoOn() { Done(); }

private:
    void Update() override;

    Ref<Text> context;
    std::string npcTextKey;
    /// The whole line is shown.
    bool isNext = false;
    std::string contextOriginal;
    Lifetime typing;
};
