/*
 * Declares the popup whose list of seat widgets has to follow the order of the saved records,
 * since Init matches them by index.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "game/managers/hire/seats/SelectHire.h"
#include "game/ui/UIBase.h"

/// The three hire seats.
class PopupHire : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupHire"};

    void Init() const;

private:
    std::vector<Ref<SelectHire>> seats;
    TEMPLATE_FIELDS(seats)
};
