/*
 * Turns a falling hit-point ratio into a picture and a stage, through two flags that are cleared
 * once and not set again here.
 */
#include "game/tower/battle/skills/Cracks.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/core/ConfigAsset.h"

void Cracks::Follow(float hpRatio, SpriteRenderer& picture, std::string_view crackedOnce,
                    std::string_view crackedTwice) {
    if (half && hpRatio < 0.5f) {
        half = false;
        picture.sprite = Config::GetTowerImg(crackedOnce);
    }
    // One heavy hit can pass both marks: at 0.05 with both ahead, the sprite is set twice and ends
    // as `crackedTwice`.
    if (tenth && hpRatio < 0.1f) {
        tenth = false;
        picture.sprite = Config::GetTowerImg(crackedTwice);
    }
}

int Cracks::Stage() const {
    if (!tenth)
        return 3;
    return half ? 1 : 2;
}
