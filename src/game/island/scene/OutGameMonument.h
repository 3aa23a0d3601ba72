#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/island/MonumentModel.h"
#include "game/ui/widgets/ClickCallback.h"

class OutGameMonumentBuildable;
class OutGameMonumentReward;

/// A monument's place on the island. It is hidden under its sector's clouds, then a grey promise, then marked as
/// buildable, and at last built, with a bubble that shows what it has produced.
class OutGameMonument : public Component {
public:
    /// Collects the reward, or with none opens the monument's popup.
    virtual void OnClickCollider();
    virtual void Init(const Ref<MonumentModel>& _model);
    /// `_isOn` draws it as built whatever the model says.
    virtual void Refresh(bool _isOn);
    virtual void RefreshLevel();
    /// Loads the bubble or the buildable marker, whichever is due.
    virtual void ShowFloatingUI();

    /// The flash of a new level.
    void RefreshAnim() const;
    void ToggleRenderer(bool on) const;
    void DestroyFloatingMonumentBuildable();
    Ref<Node> GetImgHolder() const { return imgHolder; }
    Ref<Node> GetRenderer() const { return &spriteRenderer->GetNode(); }

    int id = 0;
    Ref<MonumentModel> model;
    Ref<OutGameMonumentReward> monumentReward;
    Ref<OutGameMonumentBuildable> monumentBuildable;

protected:
    void OnCreate() override;

    /// Starts collecting. False when there is nothing to collect.
    bool TryCollect() const;
    /// Loads the bubble, the first time it is asked.
    void LoadBubble(const Callback<>& onLoaded);
    /// From the foot to half the picture's height.
    Vec2 PictureMiddle() const;
    void StartPulse();
    /// The event monuments' pulse: the same two halves, each even in itself, with `smallEase` over the whole swell
    /// and fall.
    void StartPulseEasedWhole();

    Ref<Node> imgHolder;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Node> redDot;
    Ref<Node> qmark;
    Ref<Node> levelPlate;
    Ref<Text> levelText;

private:
    void Update() override;
    void LoadBuildableMarker();

    /// The picture's resting scale.
    Vec2 beforeScale{1, 1};
    /// The pulse.
    Lifetime seq;
    bool isBubbleRequested = false;
    bool isMarkerLoading = false;

    /// `id` for templates, where that word names the node.
    int& monumentId = id;
    Vec2 floatingOffset;
    Vec2 buildableOffset;
    Ref<Animator> anim;
    Ref<Node> gray;
    Ref<Node> outline;
    Ref<ClickCallback> tap;
    float bigScale = 1.2f;
    float bigTweenTime = 3;
    float smallTweenTime = 7.5f;
    Ease bigEase = Ease::Linear;
    Ease smallEase = Ease::Linear;
    TEMPLATE_FIELDS(monumentId, floatingOffset, buildableOffset, imgHolder, anim, spriteRenderer, gray, outline, redDot,
                    qmark, levelPlate, levelText, tap, bigScale, bigTweenTime, smallTweenTime, bigEase, smallEase)
};
