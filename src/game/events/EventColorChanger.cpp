/*
 * Swaps the colour or picture of a node's image according to the opened event's stage. Both
 * components look up their own list by the same event number and apply a match only during an
 * event stage or with `force`. The picture changer first stores what the node showed, because
 * OnEnable may have to put it back; the colour changer keeps nothing and cannot undo its tint.
 */
#include "game/events/EventColorChanger.h"

#include "engine/assets/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"

#include <algorithm>

REGISTER_COMPONENT(EventColorChanger)
REGISTER_COMPONENT(EventImageChanger)

namespace {

constexpr int EventStageBase = 10000;

/// The opened event's number, its stage's less 10000; no event is stage -1, which stays -1.
int CurrentEventNumber() {
    return GameRoot::Instance().EventSystem->CurOpendStage % EventStageBase;
}

bool IsEventLookOn(bool force) {
    return force || GameRoot::Instance().CurGameType() == GameType::Event;
}

/// The first entry for the running event.
template <class Entry>
const Entry* Matching(const std::vector<Entry>& entries) {
    // Stage 10003 gives 3, so the entry with `eventIdx` 3 is taken; if two entries carry 3, the
    // earlier one wins.
    const int number = CurrentEventNumber();
    const auto found = std::ranges::find(entries, number, &Entry::eventIdx);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

void EventColorChanger::OnCreate() {
    if (!IsEventLookOn(force))
        return;
    const Ref<Graphic> image = GetComponent<Graphic>();
    const EventData* entry = Matching(eventDatas);
    if (image && entry)
        image->color = Config::GetImageColor(entry->colorKey);
}

namespace {

Sprite SpriteOf(const Component& holder) {
    // An Image is preferred to a SpriteRenderer here and in Show, so a node with both is read and
    // written through the same one.
    if (const auto image = holder.GetComponent<Image>())
        return image->GetSprite();
    if (const auto renderer = holder.GetComponent<SpriteRenderer>())
        return renderer->sprite;
    return {};
}

bool HasImage(const Component& holder) {
    return holder.GetComponent<Image>() || holder.GetComponent<SpriteRenderer>();
}

void Show(const Component& holder, const Sprite& sprite) {
    if (const auto image = holder.GetComponent<Image>())
        image->SetSprite(sprite);
    else if (const auto renderer = holder.GetComponent<SpriteRenderer>())
        renderer->sprite = sprite;
}

} // namespace

void EventImageChanger::OnCreate() {
    if (!HasImage(*this))
        return;
    // Must come before Show, or the event's picture would be kept as the original.
    originSprite = SpriteOf(*this);
    if (const EventData* entry = Matching(eventDatas); entry && IsEventLookOn(force))
        Show(*this, entry->img);
}

void EventImageChanger::OnEnable() {
    if (!allEnableCheck || !HasImage(*this))
        return;
    // An event stage without an entry of its own also falls back to the original picture.
    const EventData* entry = IsEventLookOn(force) ? Matching(eventDatas) : nullptr;
    Show(*this, entry ? entry->img : originSprite);
}
