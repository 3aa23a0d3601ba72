#pragma once

// The season's look. An image that carries one of these takes the colour or the picture that its list gives for the
// running event, while an event stage is played, or always with `force`. Events are told apart by their stage's
// number: stage 10003 is event 3.

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>
#include <vector>

/// Tints its image once, as it is created.
class EventColorChanger : public Component {
public:
    struct EventData : TemplateFields {
        int eventIdx = 0;
        /// A colour of `Config.xml`'s image colours.
        std::string colorKey;
        TEMPLATE_FIELDS(eventIdx, colorKey)
    };

    std::vector<EventData> eventDatas;
    /// Also outside an event stage.
    bool force = false;

private:
    void OnCreate() override;

    TEMPLATE_FIELDS(eventDatas, force)
};

/// Shows its event's picture in its image as it is created; with `allEnableCheck`, again each time it is shown, when
/// outside an event stage it goes back to its own picture.
class EventImageChanger : public Component {
public:
    struct EventData : TemplateFields {
        int eventIdx = 0;
        Sprite img;
        TEMPLATE_FIELDS(eventIdx, img)
    };

    std::vector<EventData> eventDatas;
    bool force = false;
    bool allEnableCheck = false;
    /// The picture that the image had.
    Sprite originSprite;

private:
    void OnCreate() override;
    void OnEnable() override;

    TEMPLATE_FIELDS(eventDatas, force, allEnableCheck)
};
