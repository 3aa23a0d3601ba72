#pragma once

// One-line components through which a template makes a sound.

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

/// Lets the animation events below it play a sound: `<Event at="0" action="PlaySound" argument="popup"/>`.
class PlaySoundAnimationKey : public Component {
public:
    void PlaySound(const std::string& key) const;

private:
    TEMPLATE_ACTION(PlaySound)
};

/// Plays a sound at each tap on its button or toggle. In a template, `sound="btn"` adds one.
class PlaySoundButtonClick : public Component {
private:
    void OnCreate() override;
    void Check() const override;

    std::string keySound;
    TEMPLATE_FIELDS(keySound)
};

/// Plays an effect when it is enabled, or music for as long as it is.
class PlaySoundEnable : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void Check() const override;

    std::string keySound;
    bool BGM = false;
    TEMPLATE_FIELDS(keySound, BGM)
};

/// Plays a sound at each change of its drop-down list.
class PlaySoundTmpToggleClick : public Component {
private:
    void OnCreate() override;
    void Check() const override;

    std::string keySound;
    TEMPLATE_FIELDS(keySound)
};
