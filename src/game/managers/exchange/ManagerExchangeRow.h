#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

/// One of the exchange's facilities, with its manager of each grade.
class ManagerExchangeRow : public Component {
public:
    /// Whatever has no table row stays as it was.
    void Set(int facilityIdx) const;

private:
    Ref<Text> FacilityName;
    Ref<Text> NormalName;
    Ref<Text> EpicName;
    Ref<Text> LegendName;
    Ref<Image> FacilityIcon;
    Ref<Image> NormalIcon;
    Ref<Image> EpicIcon;
    Ref<Image> LegendIcon;
    TEMPLATE_FIELDS(FacilityName, NormalName, EpicName, LegendName, FacilityIcon, NormalIcon, EpicIcon, LegendIcon)
};
