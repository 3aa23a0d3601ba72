#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/scene/Fields.h"
#include "game/shop/screens/ShopComponentPackage.h"
#include "game/ui/UIBase.h"
#include "game/ui/UISystem.h"

/// Offers one package.
class PopupPackage : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/Package"};

    /// `Popup` is this class or `PopupPackageStarter`.
    template <class Popup>
    static void Open(Owner owner, int idx, Callback<> onClose = {}) {
        Screens().OpenUI<Popup>(
            std::move(owner), [idx](const Ref<Popup>& popup) { popup->Set(idx); }, std::move(onClose));
    }

    /// Closes again when the offer has run out.
    void Set(int idx);

private:
    Ref<ShopComponentPackage> package;
    TEMPLATE_FIELDS(package)
};

/// The same with a picture and a description.
class PopupPackageStarter : public PopupPackage {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PackageStarter"};
};
