#pragma once

// The cells of a page of the history book, from the single scene up.

#include "engine/assets/Assets.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"

/// One scene. The first tap takes its reward, and each later one plays it again.
class ItemHistory : public Component {
public:
    void Set(int idx);
    void OnClickHistory();

private:
    void OnCreate() override;
    void TakeReward() const;
    void Replay();

    /// -1 while it is locked.
    int historyIdx = -1;

    Ref<Image> icon;
    Ref<Node> unLockicon;
    Ref<Button> btn;
    Ref<Node> reward;
    Ref<Text> number;
    TEMPLATE_FIELDS(icon, unLockicon, btn, reward, number)
};

/// A group of the island's scenes, under its section's name.
class ItemHistoryCeo : public Component {
public:
    void Set(int main_category, int sub_category, int group_id) const;

private:
    Prototype<::ItemHistory> ItemHistory;
    Ref<Text> textName;
    Ref<Node> layoutTrans;
    TEMPLATE_FIELDS(ItemHistory, textName, layoutTrans)
};

/// The scenes of one city, workshop or character, beside its picture and name.
class ItemHistoryIcon : public Component {
public:
    void Set(int main_category, int sub_category, int group_id) const;

private:
    Prototype<::ItemHistory> ItemHistory;
    Ref<Image> icon;
    Ref<Text> textName;
    TEMPLATE_FIELDS(ItemHistory, icon, textName)
};

/// A section: its heading, and its groups below it.
class ItemHistoryManager : public Component {
public:
    void Set(int main_category, int sub_category) const;

private:
    Prototype<::ItemHistoryIcon> ItemHistoryIcon;
    Ref<Image> icon;
    Ref<Text> textName;
    TEMPLATE_FIELDS(ItemHistoryIcon, icon, textName)
};
