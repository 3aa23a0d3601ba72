/*
 * Loads a Lumpet's figure, draws it on a UI image and steps it through its clips. The first
 * PlayNext starts the clock; from then on the owner calls Tick each frame and PlayNext when it
 * returns true. Until a load is done, PlayNext moves the round on without playing anything.
 */
#include "game/lumpets/screens/LumpetPerformer.h"

#include "engine/assets/Assets.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/Config.h"
#include "game/tables/LumpetTables.h"
#include "game/ui/SpriteAnimation.h"

#include <array>

namespace {

constexpr float ClipSeconds = 3;
constexpr std::array Clips{"Wait", "Run", "Lumpeting", "Skill"};

} // namespace

void LumpetPerformer::Load(const Kestovan::LumpetBasicData& basic, const Ref<Node>& root, const Ref<Image>& display,
                           const Callback<>& onLoaded) {
    // Comes first, as it turns off the old image, which is replaced below.
    Release();
    hasSkill = basic.lumpet_grade >= Config::ManagerGrade::Unique;
    picture = display;
    Assets::Instantiate(basic.lumpit_prefab, root, loading, [this, onLoaded](const Ref<Node>& figure) {
        loadInst = figure;
        loadSA = figure->GetComponent<SpriteAnimation>();
        // A figure without an animation leaves the image off and onLoaded uncalled, but is kept so
        // that Release can free it.
        if (!loadSA)
            return;
        loadSA->SetUIMode(true, picture);
        loadSA->SetForceAniName(Clips.front());
        onLoaded();
        picture->SetEnabled(true);
    });
}

void LumpetPerformer::Release() {
    loading.Renew();
    Assets::Release(std::exchange(loadInst, nullptr));
    loadSA = nullptr;
    if (picture)
        picture->SetEnabled(false);
}

void LumpetPerformer::PlayNext(bool padsRound) {
    // Without a skill three clips are known. A padded round still has four steps, and the fourth
    // plays "Lumpeting" again; an unpadded one wraps after three.
    const int known = hasSkill ? Count(Clips) : Count(Clips) - 1;
    if (aniIdx >= (padsRound ? Count(Clips) : known))
        aniIdx = 0;
    if (loadSA)
        loadSA->Play(Clips[std::min(aniIdx, known - 1)]);
    MotionChanger = true;
    ++aniIdx;
}

bool LumpetPerformer::Tick() {
    if (!MotionChanger)
        return false;
    // Tested before this frame is added, so the time of the frame that is due counts towards the
    // next clip.
    const bool isDue = deltaTime >= ClipSeconds;
    deltaTime = (isDue ? 0 : deltaTime) + Time::Delta();
    return isDue;
}

void LumpetPerformer::Rewind() {
    MotionChanger = false;
    aniIdx = 0;
    deltaTime = 0;
}
