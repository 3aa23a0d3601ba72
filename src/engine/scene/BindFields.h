#pragma once

#include "engine/scene/Fields.h"

/// `TEMPLATE_FIELDS` for a constructor's body, which lets the header only forward-declare the fields' types.
#define BIND_FIELDS(...) DeclareFields([this](FieldBinder& binder) { binder.BindAll(#__VA_ARGS__, __VA_ARGS__); })
