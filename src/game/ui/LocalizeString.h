#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

#include <string>

/// Keeps its node's text in the player's language. In a template, `text="str_key"` adds one.
class LocalizeString : public Component {
public:
    /// After a change of language: every text of a template, then every holder on the screen system's refresh list.
    static void RefreshAll();

    void RefreshText() const;
    void SetKey(std::string key);
    /// Shows `txt` as it stands, until the language changes.
    void SetText(std::string txt) const;
    const std::string& Key() const { return keyLocalize; }

private:
    void OnCreate() override;

    std::string keyLocalize = "str_error";
    TEMPLATE_FIELDS(keyLocalize)
};
