/*
 * Looks up colours by key in the config and puts them on the text or graphic of the same node. The
 * text and image settings do so once at start, and their public methods can colour the node again
 * later. `ProgressText` instead writes its two colours into the string as markup, each time a
 * value is set.
 */
#include "game/ui/widgets/ColorSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Image.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "game/core/ConfigAsset.h"
#include "game/core/GameRoot.h"
#include "game/core/GameType.h"
#include "game/events/EventSystem.h"
#include "game/tables/StageTables.h"

REGISTER_COMPONENT(TextColorSetting)
REGISTER_COMPONENT(ImageColorSetting)
REGISTER_COMPONENT(ProgressText)

namespace {

std::string HexOfTextColor(std::string_view key) {
    const Color color = Config::GetTextColor(key);
    // Clamped so that each channel fits two hex digits: 0.2 becomes 51 and prints as "33", while
    // an unclamped 1.5 would need three digits. Alpha is dropped.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

void TextColorSetting::OnStart() {
    if (!keyColor.empty() && ConfigAsset::IsCreate())
        SetTextColor(Config::GetTextColor(keyColor));
}

void TextColorSetting::SetTextColor(Color color) const {
    if (const Ref<Text> text = GetComponent<Text>())
        text->color = color;
}

void ImageColorSetting::UpdateColor() const {
    if (keyColor.empty() || !ConfigAsset::IsCreate())
        return;
    const GameRoot& root = GameRoot::Instance();
    const GameType type = root.CurGameType();
    // The event's keys count only with `SetEventMode` on and a list that is not empty; otherwise
    // the plain key serves in the event too.
    if (type == GameType::Main || type == GameType::OutGame || !SetEventMode || eventKeyColor.empty()) {
        SetImageColor(Config::GetImageColor(keyColor));
    } else if (type == GameType::Event) {
        // The remainder counts stages from 1 and the list from 0, so remainder 1 reads entry 0.
        // Remainder 0 gives -1, which falls back to `keyColor`, as do a stage past the end of the
        // list and an empty entry.
        const int index = root.EventSystem->CurOpendStage % Kestovan::EventStageBase - 1;
        const bool hasOwn = index >= 0 && index < Count(eventKeyColor) && !eventKeyColor[index].empty();
        SetImageColor(Config::GetImageColor(hasOwn ? eventKeyColor[index] : keyColor));
    }
}

void ImageColorSetting::SetImageColor(Color color) const {
    Ref<Graphic> target;
    switch (currentImageType) {
    case ImageType::SpriteRenderer: target = GetComponent<SpriteRenderer>(); break;
    case ImageType::Image: target = GetComponent<Image>(); break;
    case ImageType::Renderer: target = GetComponent<Graphic>(); break;
    case ImageType::Unknown: break;
    }
    if (target)
        target->color = color;
}

void ProgressText::SetValue(const std::string& front, const std::string& back) const {
    const Ref<Text> text = GetComponent<Text>();
    if (!text) {
        Log::Error("ProgressText::SetValue  text is null");
        return;
    }
    // The slash takes the back colour.
    text->SetText(fmt::format("<color=#{}>{}</color><color=#{}>/{}", HexOfTextColor(frontTextColorKey), front,
                              HexOfTextColor(backTextColorKey), back));
}
