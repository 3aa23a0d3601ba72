#include "game/ui/PlaySoundComponents.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Toggle.h"
#include "game/core/SoundPlayer.h"

REGISTER_COMPONENT(PlaySoundAnimationKey)
REGISTER_COMPONENT(PlaySoundButtonClick)
REGISTER_COMPONENT(PlaySoundEnable)
REGISTER_COMPONENT(PlaySoundTmpToggleClick)

void PlaySoundAnimationKey::PlaySound(const std::string& key) const {
    ::PlaySound(key);
}

void PlaySoundButtonClick::OnCreate() {
    if (const Ref<Button> button = GetComponent<Button>())
        button->OnClick.Subscribe(this, [this] { PlaySound(keySound); });
    if (const Ref<Toggle> toggle = GetComponent<Toggle>()) {
        // A toggle also reports what code and its neighbours do to it.
        toggle->OnValueChanged.Subscribe(this, [this](bool) {
            const Ref<Node> tapped = Input::PointerWentUp() ? Input::WidgetAt(Input::PointerPosition()) : nullptr;
            if (tapped && tapped->IsWithin(GetNode()))
                PlaySound(keySound);
        });
    }
}

void PlaySoundEnable::OnEnable() {
    if (BGM)
        SoundPlayer::Instance()->PlayBGM(keySound, false);
    else
        PlaySound(keySound);
}

void PlaySoundEnable::OnDisable() {
    if (BGM)
        SoundPlayer::Instance()->RecoveryBGM();
}

void PlaySoundTmpToggleClick::OnCreate() {
    GetComponent<Dropdown>()->OnValueChanged.Subscribe(this, [this](int) { PlaySound(keySound); });
}
