/*
 * Raises a cover over the screen and takes it away again, at once or over several frames. Show
 * makes the cover opaque and stops a running fade. Hide(false) only sets hideAni and restarts
 * deletaTime; Update then counts that up to hideTime and finishes through Hide(true), which clears
 * both and deactivates the node.
 */
#include "game/core/Loading.h"

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/tables/EventTables.h"
#include "game/ui/widgets/ColorSettings.h"

REGISTER_COMPONENT(Loading)

namespace {

constexpr float OpaqueSeconds = 1;

} // namespace

void Loading::Show(bool worldTranslate) {
    const bool isEvent = GameRoot::Instance().CurGameType() == GameType::Event;
    eventSpriteRoot->SetActive(isEvent);
    normalSpriteRoot->SetActive(!isEvent);

    SetActive(true);
    FullScreen->SetActive(worldTranslate);
    Spinner->SetActive(!worldTranslate);
    group->SetOpacity(1);
    group->takesTaps = true;
    // A fade left running would take the new curtain away with it.
    hideAni = false;

    for (const Ref<ImageColorSetting>& image : GetNode().GetComponentsInChildren<ImageColorSetting>())
        image->UpdateColor();
}

void Loading::Hide(bool Immediately) {
    deletaTime = 0;
    hideAni = !Immediately;
    if (Immediately)
        SetActive(false);
}

void Loading::Update() {
    if (!hideAni)
        return;
    if (deletaTime >= hideTime) {
        Hide(true);
        return;
    }
    // The curtain stays opaque for the first second, then steps straight into the line that began
    // at 0. With a hideTime of 3 the opacity goes from 1 to about 0.67 and falls to 0 at three
    // seconds.
    if (deletaTime > OpaqueSeconds) {
        group->SetOpacity(1 - deletaTime / hideTime);
        // What the player can see, the player may tap.
        group->takesTaps = false;
    }
    deletaTime += Time::Delta();
}

void Loading::InitEventSprite() {
    const auto& events = *GameRoot::Instance().EventSystem;
    if (instSprite || events.CurOpenedEventIdx.Get() == 0)
        return;
    if (const auto row = Kestovan::Tables::GetTable<Kestovan::EventStage>()->GetData(events.CurOpendStage))
        Assets::Instantiate(row->loading_icon, eventSpriteRoot, this,
                            [this](const Ref<Node>& art) { instSprite = art; });
}
