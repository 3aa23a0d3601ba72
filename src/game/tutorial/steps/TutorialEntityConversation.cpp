#include "game/tutorial/steps/TutorialEntityConversation.h"

#include "engine/draw/Text.h"
#include "engine/input/Input.h"
#include "engine/motion/Tween.h"
#include "engine/scene/BindFields.h"
#include "game/tables/LocalizeExtention.h"

REGISTER_COMPONENT(TutorialEntityConversation)

namespace {

constexpr float SecondsPerCharacter = 0.05f;

} // namespace

TutorialEntityConversation::TutorialEntityConversation() {
    BIND_FIELDS(context, npcTextKey);
}

void TutorialEntityConversation::StartEntity() {
    TutorialEntity::StartEntity();
    contextOriginal = Tr(npcTextKey);
    context->SetText(contextOriginal);
    context->visibleCharacters = 0;
    const float seconds = static_cast<float>(context->CharacterCount()) * SecondsPerCharacter;
    Tween::Start(typing).Append(Tweens::Typewrite(context, contextOriginal, seconds)).Call([this] { isNext = true; });
}

void TutorialEntityConversation::TextAllPrint() {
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
