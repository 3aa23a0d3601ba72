#pragma once

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Animator;
class Image;
class SpriteRenderer;

/// Plays named clips of sprites, in the world or on an image among widgets. A frame may also carry a pose, which
/// eases towards the next frame's, so that a few drawings make a lively figure.
class SpriteAnimation : public Component {
public:
    /// Goes on top of the placement of the picture's node.
    struct Pose {
        /// In pixels of the art.
        Vec2 offset;
        /// Never zero.
        Vec2 scale{1, 1};
        float rotation = 0;
    };

    // A field added to these two must also be compared in SpriteAnimation.cpp, which lets figures share their clips.

    /// One frame.
    struct AniSpriteInfo : TemplateFields, Pose {
        Sprite sprite;
        float frameTime = 0.1f;
        /// The time in the clip at which this frame ends.
        float sectionTime = 0;
        /// Shapes the move from this pose to the next.
        Ease ease = Ease::InOutSine;
        TEMPLATE_FIELDS(sprite, frameTime, offset, scale, rotation, ease)
    };

    /// One clip.
    struct AnimationInfo : TemplateFields {
        std::string aniName = "idle";
        /// Follows a clip that does not loop.
        std::string nextAniName;
        bool loop = true;
        /// Played now and then in place of another loop; empty for none.
        std::string variation = "Idle_2";
        std::vector<AniSpriteInfo> list;
        float TotalPlayTime = 0;
        TEMPLATE_FIELDS(aniName, nextAniName, loop, variation, list)
    };
    using Clips = std::vector<AnimationInfo>;

private:
    // What a frame of play reads comes first and together, so that a crowd of figures spans few cache lines.
    Maybe<const AnimationInfo> curInfo;
    Maybe<const AniSpriteInfo> curSpriteInfo;
    int playListSpriteIdx = 0;
    /// Seconds into the clip.
    float deltaTime = 0;
    /// What has been added to the picture's node, in that node's units.
    Pose struck;
    Ref<Node> posedNode;
    bool pictureMayChange = true;

public:
    bool UIMode = false;
    bool isPlay = false;
    /// As the template gives them. Once the figure is created they move to `Played`, which figures with the same clips
    /// share: a crowd then reads one copy, which stays in the cache.
    Clips infos;
    const Clips& Played() const { return played ? *played : infos; }
    OptionalRef<SpriteRenderer> srenderer;
    OptionalRef<Image> uiImg;
    std::string OnAwakePlayAniName;
    /// Whether looping clips wander into their variations.
    bool IsRandomPlayer = true;

    /// Shows the clip's first frame. An unknown name only restarts the current clip's clock.
    void Play(std::string_view aniName);
    /// Empty until a clip has been played.
    std::string CurAniName() const { return curInfo ? curInfo->aniName : ""; }
    /// Draws on `img`, when given, from now on. The image is put on its anchor, at the sprite's own size.
    void SetUIMode(bool value, const Ref<Image>& img = nullptr);
    /// Makes this the clip of every activation, without variations.
    void SetForceAniName(std::string aniName);
    /// Plays the state "Show" of the node's animator, if it has one.
    void ShowAni();
    void TogglePlay(bool value) { isPlay = value; }
    /// One step, which advances by one frame at most.
    void PlayFrame(float timeDelta);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void EndClip();
    void ShowFrame(int index);
    void Draw() const;
    Pose CurrentPose() const;
    void Strike(const Pose& pose);

    /// Lies under the figure in the world.
    OptionalRef<Node> shadow;
    TEMPLATE_FIELDS(infos, srenderer, uiImg, UIMode, OnAwakePlayAniName, IsRandomPlayer, shadow)

    Ref<Animator> managerAni;
    std::shared_ptr<const Clips> played;
};
