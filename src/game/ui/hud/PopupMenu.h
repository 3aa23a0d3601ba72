#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

/// The list that drops from the top bar's menu button. It is a part of that bar, not a screen.
class PopupMenu : public Component {
public:
    /// Opens it with the entries that the game type and the locks allow.
    void Set() const;
    void Hide() const { SetActive(false); }

private:
    void OnCreate() override;
    void OnClickExchange();
    void OnClickCandidates();
    void OnClickShowCase();

    Ref<Node> Btns;
    Ref<Button> Setting_btn;
    Ref<Button> Exchange_btn;
    Ref<Button> Candidates_btn;
    Ref<Button> ShowCase_btn;
    Ref<Button> Close_btn;
    TEMPLATE_FIELDS(Btns, Setting_btn, Exchange_btn, Candidates_btn, ShowCase_btn, Close_btn)
};
