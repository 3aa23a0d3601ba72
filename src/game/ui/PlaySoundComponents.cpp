/*
 * Ties sounds to taps, value changes, enabling and animation actions. The components subscribe in
 * `OnCreate` or act in their enable hooks, and where the key comes from a template, `Check` throws
 * a `ContentError` if no sound file matches it.
 */
#include "game/ui/PlaySoundComponents.h"

#include "engine/Engine.h"
#include "engine/base/ContentError.h"
#include "engine/base/Ref.h"
#include "engine/input/Input.h"
#include "engine/machine/Machine.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Toggle.h"
#include "game/core/SoundPlayer.h"

REGISTER_COMPONENT(PlaySoundAnimationKey)
REGISTER_COMPONENT(PlaySoundButtonClick)
REGISTER_COMPONENT(PlaySoundEnable)
REGISTER_COMPONENT(PlaySoundTmpToggleClick)

namespace {

/// A key with no tune or effect behind it would be silent, and log an error at every play.
void CheckSound(const std::string& key) {
    const std::filesystem::path sounds = Engine::Current().GetMachine().content / "sound";
    // Either file is enough; the key is the file's name without its extension.
    if (!exists(sounds / (key + ".sox")) && !exists(sounds / (key + ".abc")))
        throw ContentError(fmt::format("there is no sound \"{}\"", key));
}

} // namespace

// The global function needs its `::`, since the bare name would make this method call itself.
void PlaySoundAnimationKey::PlaySound(const std::string& key) const {
    ::PlaySound(key);
}

void PlaySoundButtonClick::OnCreate() {
    if (const Ref<Button> button = GetComponent<Button>())
        button->OnClick.Subscribe(this, [this] { PlaySound(keySound); });
    if (const Ref<Toggle> toggle = GetComponent<Toggle>()) {
        // A toggle also reports what code and its neighbours do to it.
        toggle->OnValueChanged.Subscribe(this, [this](bool) {
            // The sound needs a pointer that has just gone up over this node or something within
            // it, so a change made by code stays silent.
            const Ref<Node> tapped = Input::PointerWentUp() ? Input::WidgetAt(Input::PointerPosition()) : nullptr;
            if (tapped && tapped->IsWithin(GetNode()))
                PlaySound(keySound);
        });
    }
}

void PlaySoundButtonClick::Check() const {
    CheckSound(keySound);
}

void PlaySoundEnable::OnEnable() {
    if (BGM)
        SoundPlayer::Instance()->PlayBGM(keySound, false);
    else
        PlaySound(keySound);
}

void PlaySoundEnable::OnDisable() {
    // Only music has something to give back; an effect is left alone.
    if (BGM)
        SoundPlayer::Instance()->RecoveryBGM();
}

void PlaySoundEnable::Check() const {
    CheckSound(keySound);
}

void PlaySoundTmpToggleClick::OnCreate() {
    // Needs a `Dropdown` on the same node, as the result is used unchecked.
    GetComponent<Dropdown>()->OnValueChanged.Subscribe(this, [this](int) { PlaySound(keySound); });
}

void PlaySoundTmpToggleClick::Check() const {
    CheckSound(keySound);
}
