#pragma once

#include "engine/assets/Markup.h"

#include <set>

/// What building every template of the running engine brings to light.
struct TemplateCheck {
    /// Builds each template inactive, with its real components, so that no hook runs. A piece is judged where it is
    /// used; one that nothing uses is only parsed if it is in the kit, and otherwise built with its defaults.
    static TemplateCheck Run();

    /// Each reads "file:line: what is wrong".
    std::set<std::string> problems;
    /// Every attribute that `Implies` made short for a component, for the caller to follow up.
    std::vector<Attribute> implying;
};
