#pragma once

// Components that colour their node by the keys of Config.xml.

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>
#include <vector>

/// Colours its node's text.
class TextColorSetting : public Component {
public:
    void SetTextColor(Color color) const;

private:
    void OnStart() override;

    std::string keyColor;
    TEMPLATE_FIELDS(keyColor)
};

/// Colours its node's picture, perhaps differently on each event stage.
class ImageColorSetting : public Component {
public:
    /// What takes the colour; `Renderer` is a graphic of any kind.
    enum class ImageType { Unknown, SpriteRenderer, Image, Renderer };
    friend ENUM_NAMES(ImageType, Unknown, SpriteRenderer, Image, Renderer)

    void UpdateColor() const;
    void SetImageColor(Color color) const;

private:
    void OnStart() override { UpdateColor(); }

    ImageType currentImageType = ImageType::Renderer;
    bool SetEventMode = false;
    std::string keyColor;
    /// By event stage, from the first.
    std::vector<std::string> eventKeyColor;
    TEMPLATE_FIELDS(currentImageType, SetEventMode, keyColor, eventKeyColor)
};

/// Writes "3/10" into its node's text, each figure in a colour of its own.
class ProgressText : public Component {
public:
    void SetValue(const std::string& front, const std::string& back) const;
    void Test() const { SetValue("0", "1"); }

private:
    std::string frontTextColorKey;
    std::string backTextColorKey;
    TEMPLATE_FIELDS(frontTextColorKey, backTextColorKey)
};
