#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

/// The curtain that covers a scene change, or only a spinner over the running scene.
class Loading : public Component {
public:
    /// The sorting order of what must be seen while the curtain is up.
    static constexpr int AboveCurtainOrder = 30001;

    /// `worldTranslate` draws the whole curtain; without it there is only the spinner.
    void Show(bool worldTranslate);
    void Hide(bool Immediately);
    /// Hidden, or fading away.
    bool IsLifted() const { return !IsActive() || hideAni; }
    /// Makes the opened event's artwork, once.
    void InitEventSprite();

private:
    void Update() override;

    /// Seconds into the fade.
    float deletaTime = 0;
    bool hideAni = false;
    Ref<Node> instSprite;

    Ref<Node> group;
    Ref<Node> FullScreen;
    Ref<Node> Spinner;
    Ref<Node> normalSpriteRoot;
    Ref<Node> eventSpriteRoot;
    float hideTime = 3;
    TEMPLATE_FIELDS(group, FullScreen, Spinner, normalSpriteRoot, eventSpriteRoot, hideTime)
};
