#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"

class PackageData;

/// The icon of one timed offer, with its countdown.
class HudPackageComponent : public Component {
public:
    /// It hides itself for a package that is not a timed offer, and when the time is up.
    void Set(const PackageData& data);
    /// The package that it offers.
    int PackageIdx() const { return packageidx; }

private:
    void OnCreate() override;
    void UpdateTime(int remainTime);
    void Onclickbtn();

    int packageidx = 0;
    Lifetime disposables;

    Ref<Button> Shoppackage;
    Ref<Text> TimeText;
    /// How many times its price the offer is worth.
    Ref<Text> EfficiencyText;
    Ref<Image> icon;
    TEMPLATE_FIELDS(Shoppackage, TimeText, EfficiencyText, icon)
};
