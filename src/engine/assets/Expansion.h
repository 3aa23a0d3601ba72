#pragma once

#include "engine/assets/Blueprint.h"

class TemplateLibrary;

/// Expands the kit pieces, parameters, styles and repeats of a template. Throws `ContentError`.
Blueprint ExpandTemplate(TemplateLibrary& library, std::string_view key);
