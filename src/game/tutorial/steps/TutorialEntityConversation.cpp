/*
 * Types a line out as a tween over its visible character count. StartEntity starts the typing, and
 * Update turns a tap into either TextAllPrint or GoOn, depending on `isNext`. That flag is set
 * when the typing ends by itself or is cut short.
 */
#include "game/tutorial/steps/TutorialEntityConversation.h"

#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/BindFields.h"
#include "engine/scene/Component.h"
#include "game/tables/LocalizeExtention.h"
#include "game/tutorial/TutorialEntity.h"

REGISTER_COMPONENT(TutorialEntityConversation)

namespace {

constexpr float SecondsPerCharacter = 0.05f;

/// How long a line takes to type: its length counted in 16-bit text units, tags included, so that a line in any script
/// takes as long as it always has.
float TypingSeconds(std::string_view line) {
    constexpr unsigned char Continuation = 0x80;
    constexpr unsigned char ContinuationMask = 0xC0;
    constexpr unsigned char BeyondTheBasicPlane = 0xF0;
    int units = 0;
    for (const char byte : line) {
        const auto code = static_cast<unsigned char>(byte);
        // Continuation bytes count nothing, and a four-byte character counts as two units. So é,
        // two bytes long, gives 1 unit and 0.05 seconds, and an emoji of four bytes gives 2.
        if ((code & ContinuationMask) != Continuation)
            units += code >= BeyondTheBasicPlane ? 2 : 1;
    }
    return static_cast<float>(units) * SecondsPerCharacter;
}

} // namespace

TutorialEntityConversation::TutorialEntityConversation() {
    BIND_FIELDS(context, npcTextKey);
}

void TutorialEntityConversation::StartEntity() {
    TutorialEntity::StartEntity();
    contextOriginal = Tr(npcTextKey);
    context->SetText(contextOriginal);
    context->visibleCharacters = 0;
    Tween::Start(typing)
        .Append(Tweens::Typewrite(context, contextOriginal, TypingSeconds(contextOriginal)))
        .Call([this] { isNext = true; });
}

void TutorialEntityConversation::TextAllPrint() {
    // Drops the running tween first, so it cannot go on changing the visible count.
    typing.Renew();
    context->visibleCharacters = -1;
    isNext = true;
}

void TutorialEntityConversation::Update() {
    if (Complete || !Input::PointerWentUp())
        return;
    if (std::exchange(isNext, false))
        GoOn();
    else
        TextAllPrint();
}
