/*
 * Connects two widgets to the event: each new value of the event countdown is written into the
 * text in short form, and a tap on the button opens the event popup on its pass page. It keeps no
 * time of its own.
 */
#include "game/events/EventTimeComponent.h"

#include "engine/scene/Component.h"
#include "game/core/GameRoot.h"
#include "game/core/Utility.h"
#include "game/events/EventSystem.h"
#include "game/events/popups/PopupEventEnter.h"
#include "game/ui/UISystem.h"

REGISTER_COMPONENT(EventTimeComponent)

void EventTimeComponent::OnCreate() {
    Component::OnCreate();
    btn->OnClick.Subscribe(this, [this] { OnClickEvent(); });
    GameRoot::Instance().EventSystem->OnEventCoolTime.Subscribe(
        this, [this](int seconds) { timeText->SetText(Kestovan::Utility::GetTimeStringFormattingShort(seconds)); });
}

void EventTimeComponent::OnClickEvent() {
    Screens().OpenUI<PopupEventEnter>(
        this, [](const Ref<PopupEventEnter>& popup) { popup->SetType(PopupEventEnter::PopupType::Pass); });
}
