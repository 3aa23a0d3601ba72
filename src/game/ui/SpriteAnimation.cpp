/*
 * Plays sprite clips on a renderer or a UI image, blending each frame's offset, scale and rotation
 * towards the next. `OnCreate` adds up the frame times and trades the clips for a shared read-only
 * copy. `Play` picks a clip, and `Update` advances it through `PlayFrame`, which hands over to
 * `EndClip` when the time is up. `Draw` sets the sprite, while `Strike` lays the pose over the
 * node's own placement. `curInfo` and `curSpriteInfo` point into the clips, so they must be
 * renewed when those are replaced.
 */
#include "game/ui/SpriteAnimation.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

REGISTER_COMPONENT(SpriteAnimation)

namespace {

constexpr int VariationPercent = 15;

using Clips = SpriteAnimation::Clips;

bool SameFrame(const SpriteAnimation::AniSpriteInfo& one, const SpriteAnimation::AniSpriteInfo& other) {
    // `sectionTime` is left out because it follows from the frame times. A new field that affects
    // playing must be added here, or figures that differ in it would share one copy.
    return one.sprite == other.sprite && one.frameTime == other.frameTime && one.offset == other.offset &&
           one.scale == other.scale && one.rotation == other.rotation && one.ease == other.ease;
}

bool SameClip(const SpriteAnimation::AnimationInfo& one, const SpriteAnimation::AnimationInfo& other) {
    return one.aniName == other.aniName && one.nextAniName == other.nextAniName && one.loop == other.loop &&
           one.variation == other.variation && std::ranges::equal(one.list, other.list, SameFrame);
}

/// The copy of these clips that is in play, or a new one. A copy lasts while a figure plays it.
std::shared_ptr<const Clips> Share(Clips clips) {
    static std::vector<std::weak_ptr<const Clips>> inPlay;
    // Dropping the expired entries first means that each `lock` below yields a live copy.
    std::erase_if(inPlay, [](const std::weak_ptr<const Clips>& copy) { return copy.expired(); });
    for (const std::weak_ptr<const Clips>& copy : inPlay)
        if (std::shared_ptr<const Clips> same = copy.lock(); std::ranges::equal(*same, clips, SameClip))
            return same;
    auto added = std::make_shared<const Clips>(std::move(clips));
    inPlay.push_back(added);
    return added;
}

} // namespace

void SpriteAnimation::OnCreate() {
    managerAni = GetComponent<Animator>();
    for (AnimationInfo& clip : infos) {
        clip.TotalPlayTime = 0;
        for (AniSpriteInfo& frame : clip.list) {
            // Frame times of 0.1, 0.2 and 0.1 give sections ending at 0.1, 0.3 and 0.4, and a
            // total of 0.4.
            clip.TotalPlayTime += frame.frameTime;
            frame.sectionTime = clip.TotalPlayTime;
        }
    }
    // A clip played before now goes on in the shared copy.
    const std::string playing = CurAniName();
    played = Share(std::exchange(infos, {}));
    if (curInfo) {
        // The pointers led into the old clips, so both are aimed at the same clip and frame in the
        // shared copy.
        curInfo = &*std::ranges::find(*played, playing, &AnimationInfo::aniName);
        curSpriteInfo =
            curInfo->list.empty() ? nullptr : &curInfo->list[std::min(playListSpriteIdx, Count(curInfo->list) - 1)];
    }
}

void SpriteAnimation::OnEnable() {
    Play(OnAwakePlayAniName);
    SetUIMode(UIMode);
    isPlay = true;
}

void SpriteAnimation::OnDisable() {
    // An empty pose takes the last one off, leaving the node with its own placement while this is
    // disabled.
    Strike({});
}

void SpriteAnimation::Update() {
    // A released figure lasts until the end of the frame, and its image may already show its successor.
    if (!IsCondemned())
        PlayFrame(Time::Delta());
}

void SpriteAnimation::Play(std::string_view aniName) {
    // An unknown name keeps the clip and its picture, but the clock still goes back to 0.
    if (const auto clip = std::ranges::find(Played(), aniName, &AnimationInfo::aniName); clip != Played().end()) {
        curInfo = &*clip;
        if (!clip->list.empty()) {
            ShowFrame(0);
            Strike(clip->list.front());
        }
    }
    playListSpriteIdx = 0;
    deltaTime = 0;
    isPlay = static_cast<bool>(curSpriteInfo);
}

void SpriteAnimation::SetUIMode(bool value, const Ref<Image>& img) {
    UIMode = value;
    // Tells the next `Strike` to take the pose off the old picture's node and look up the new one.
    pictureMayChange = true;
    if (img)
        uiImg = img;
    if (uiImg)
        uiImg->SetActive(value);
    if (srenderer)
        srenderer->SetEnabled(!value);
    if (shadow)
        shadow->SetActive(!value);
    Draw();
}

void SpriteAnimation::SetForceAniName(std::string aniName) {
    OnAwakePlayAniName = std::move(aniName);
    // A forced clip is not swapped for its variation at the end of a round.
    IsRandomPlayer = false;
}

void SpriteAnimation::ShowAni() {
    if (managerAni)
        managerAni->Play("Show");
}

void SpriteAnimation::PlayFrame(float timeDelta) {
    if (!isPlay)
        return;
    if (!curInfo || curInfo->list.empty()) {
        // Without frames there is nothing to show, and only the clock runs.
        deltaTime += timeDelta;
        return;
    }
    if (deltaTime > curInfo->TotalPlayTime)
        return EndClip();

    if (deltaTime > curSpriteInfo->sectionTime) {
        if (playListSpriteIdx + 1 >= Count(curInfo->list))
            return;
        // At most one frame further per call, however long the step was; the pose is taken from
        // the clock and does not wait for it.
        ShowFrame(playListSpriteIdx + 1);
    }
    deltaTime += timeDelta;
    Strike(CurrentPose());
}

void SpriteAnimation::EndClip() {
    // Held by reference because `Play` changes `curInfo`.
    const AnimationInfo& clip = *curInfo;
    if (!clip.loop) {
        if (!clip.nextAniName.empty())
            Play(clip.nextAniName);
        // With no successor the clip rests on its last frame, as the clock is no longer advanced.
        return;
    }
    if (IsRandomPlayer && !clip.variation.empty() && Flair().Exclusive(0, 100) < VariationPercent)
        return Play(clip.variation);

    ShowFrame(0);
    // Subtracting keeps the overshoot: with a total of 0.4 and the clock at 0.42, the next round
    // starts at 0.02.
    deltaTime -= clip.TotalPlayTime;
    Strike(CurrentPose());
}

void SpriteAnimation::ShowFrame(int index) {
    playListSpriteIdx = index;
    curSpriteInfo = &curInfo->list[index];
    Draw();
}

void SpriteAnimation::Draw() const {
    if (!curSpriteInfo)
        return;
    const Sprite& sprite = curSpriteInfo->sprite;
    if (!UIMode && srenderer)
        srenderer->sprite = sprite;
    if (!UIMode || !uiImg)
        return;

    // An empty sprite is passed on too, but offers no size or pivot to take over.
    uiImg->SetSprite(sprite);
    if (!sprite)
        return;
    // The drawings of one figure differ in size, so each stands on its own pivot.
    uiImg->SetNativeSize();
    uiImg->GetNode().SetPivot(sprite.Pivot());
    uiImg->GetNode().SetAnchoredPosition({});
}

/// Follows the clock rather than the frame on show, which may be a step behind it.
SpriteAnimation::Pose SpriteAnimation::CurrentPose() const {
    const std::vector<AniSpriteInfo>& frames = curInfo->list;
    // The search leaves out the last frame, so `from` is a real frame even when the clock has
    // passed the total.
    const auto from =
        std::ranges::upper_bound(frames.begin(), frames.end() - 1, deltaTime, {}, &AniSpriteInfo::sectionTime);
    // The last frame blends into the first when the clip loops, and otherwise into itself, which
    // holds the pose still.
    const Pose& to = from + 1 != frames.end() ? from[1] : curInfo->loop ? frames.front() : *from;
    // With sections ending at 0.1, 0.3 and 0.4 and the clock at 0.15, `from` is the second frame
    // and the share before easing is 1 - 0.15 / 0.2 = 0.25.
    const float t = Eased(from->ease, Clamp01(1 - (from->sectionTime - deltaTime) / from->frameTime));
    return {Lerp(from->offset, to.offset, t), Lerp(from->scale, to.scale, t), Lerp(from->rotation, to.rotation, t)};
}

/// Takes the last pose off and puts this one on, so that the node keeps whatever placement others give it.
void SpriteAnimation::Strike(const Pose& pose) {
    Node* node = posedNode.Get();
    if (node) {
        node->SetOffset(node->Offset() - struck.offset);
        // The old scale is divided out, so a pose's scale must not be zero in either direction.
        node->SetScale({node->Scale().x / struck.scale.x, node->Scale().y / struck.scale.y});
        node->SetRotation(node->Rotation() - struck.rotation);
    }

    // The picture changes only with the mode, so it is looked for again only then, or once its node is gone.
    if (!node || pictureMayChange) {
        const Graphic* const picture = UIMode ? static_cast<Graphic*>(uiImg.Get()) : srenderer.Get();
        node = picture ? &picture->GetNode() : nullptr;
        if (posedNode != node)
            posedNode = node;
        pictureMayChange = false;
    }
    if (!node)
        return;
    // The old pose is off by now, so this is the node's own scale: at 2, an offset of 10 shifts a
    // UI image by 20. The result is stored so that exactly this much is taken off next time, even
    // if the scale changes in between.
    struck = {pose.offset * node->Scale() / (UIMode ? 1 : PixelsPerUnit), pose.scale, pose.rotation};
    node->SetOffset(node->Offset() + struck.offset);
    node->SetScale(node->Scale() * struck.scale);
    node->SetRotation(node->Rotation() + struck.rotation);
}
