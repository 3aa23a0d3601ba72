#pragma once

#include "engine/base/BigInt.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/ui/UIBase.h"

namespace Kestovan {
struct StageQuestData;
}

/// One quest in full, with a shortcut to its facility while it runs and the claim once it is complete.
class PopupquestDetail : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/PopupQeust"};

    void Set(int order);
    void Hide() override;
    void CompleteQuest();

private:
    void OnCreate() override;
    void ShowProgress(const BigInt& value) const;
    void Shortcut();
    static void ShowToastMsg();

    Maybe<const Kestovan::StageQuestData> td;
    Lifetime disposables;

    Ref<Button> Shortcut_btn;
    Ref<Button> Reward_btn;
    Ref<Button> Dimclosebtn;
    Ref<Slider> Progress;
    Ref<Text> ProgressText;
    Ref<Text> Questmain;
    Ref<Text> rewawrdText;
    Ref<Image> RewardIcon;
    Ref<Image> QuestIconFront;
    Ref<Image> QuestIconBack;
    /// What the letters of a large amount stand for, under a goal that has them.
    Ref<Node> lettersNote;
    TEMPLATE_FIELDS(Shortcut_btn, Reward_btn, Dimclosebtn, Progress, ProgressText, Questmain, rewawrdText, RewardIcon,
                    QuestIconFront, QuestIconBack, lettersNote)
};
