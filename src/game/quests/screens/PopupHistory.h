/*
 * Lays out the cover of the history book as four buttons of one shape, each tied to a category
 * that also selects the page to open.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/ui/UIBase.h"

/// The cover of the history book: its four pages, and how full each is.
class PopupHistory : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupHistory"};

    // The values are passed to `HistoryBook` as numbers, running from 1 to 4, so reordering the
    // names would change which scenes a button counts.
    enum class MainCategory { CEO = 1, Manager, Lumpet, Hidden };

    /// The button of one page.
    struct HistoryBtn : Component {
        Ref<Button> btn;
        Ref<Slider> slider;
        Ref<Text> textCur;
        Ref<Text> textMax;
        // On while the page still has a reward to take.
        Ref<Node> reddot;
        TEMPLATE_FIELDS(btn, slider, textCur, textMax, reddot)
    };

    void Init() const;
    void OpenSubUI(MainCategory main);
    void OnShowBefore() override;

private:
    void OnCreate() override;
    // A new category needs an entry here and a larger array, or its button is neither filled nor
    // tappable.
    std::array<std::pair<MainCategory, Ref<HistoryBtn>>, 4> Pages() const;
    static void SetCellData(MainCategory main, const HistoryBtn& ui);

    Ref<HistoryBtn> ceoHistory;
    Ref<HistoryBtn> managerHistory;
    Ref<HistoryBtn> lumpetHistory;
    Ref<HistoryBtn> hiddenHistory;
    TEMPLATE_FIELDS(ceoHistory, managerHistory, lumpetHistory, hiddenHistory)
};
