#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/HUDAniBase.h"
#include "game/ui/UIBase.h"

namespace Kestovan {
struct ManagerBasicData;
}

/// Introduces a manager whom the player has just gained. The card has been granted already.
class PopupNewManager : public HUDAniBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupNewManager"};

    /// `onClose` may outlive its caller: pass `{this, [this] { … }}`.
    static void Open(int managerIdx, Callback<> onClose = {});

    void Set(int _manager_idx);

    /// Starts over even when it is up already.
    void Show() override;
    /// Waits for the story scene that the manager may unlock.
    void Hide() override;

private:
    void ShowBuffs(const Kestovan::ManagerBasicData& row) const;

    int Manager_idx = 0;

    Ref<Image> BuffFacilityImg;
    Ref<Image> BuffManagerImg;
    Ref<Image> BuffSpecialImg;
    Ref<Image> ManagerImg;
    Ref<Text> NameText;
    Ref<Text> ManagerScriptText;
    Ref<Text> GradeText;
    Ref<Text> BuffValueText;
    Ref<Text> BuffValueNameText;
    Ref<Text> FacilityBuffValueText;
    Ref<Text> FacilityBuffNameText;
    Ref<Node> DefaultBuffObj;
    Ref<Node> PlusBuffObj;
    TEMPLATE_FIELDS(BuffFacilityImg, BuffManagerImg, BuffSpecialImg, ManagerImg, NameText, ManagerScriptText, GradeText,
                    BuffValueText, BuffValueNameText, FacilityBuffValueText, FacilityBuffNameText, DefaultBuffObj,
                    PlusBuffObj)
};
