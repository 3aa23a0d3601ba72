#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/quests/screens/EventMissionBar.h"
#include "game/quests/screens/HUDQuestComponent.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/HUDBar.h"
#include "game/ui/widgets/PlayComponents.h"

/// The quest panel under the top bar: three slots, and above them the way to the next city or an event's missions.
class HUDQuest : public HUDBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUDQuest", true};

    void Init();
    /// Puts that quest into the slot.
    void QuestReset(int compIdx, int questOrder, bool firstinit);
    void SetProgress(int stageIdx);
    void SetEventPassBtn() const;
    void ChangeQuestlang() const;

    /// That slot, or the first when there is no such slot.
    Ref<Node> GetQuestComponent(int order) const;
    void SetQuestComponentDisable(int compIdx) const;
    Vec2 GetEventRewardPos() const { return clearObj->Position(); }

    /// Where the side columns hang.
    Vec2 LeftColumnCorner() const { return PlaceOf(*hudLeftTrans); }
    Vec2 RightColumnCorner() const { return PlaceOf(*hudRightTrans); }

private:
    Vec2 PlaceOf(const Node& anchor) const;
    void OnCreate() override;
    void OnNewQuest(int compIdx);
    void ShowCity() const;
    void OpenClearPopup() const;

    Lifetime disposables;
    Lifetime progressMotion;

    Ref<Node> hudLeftTrans;
    Ref<Node> hudRightTrans;
    /// Holds the button for the next stage.
    Ref<Node> clearObj;
    Ref<Button> nextStageBtn;
    Ref<Text> clearBtnText;
    Ref<Button> rewardInfoBtn;
    Ref<Image> flag;
    Ref<Text> StageText;
    Ref<Text> CityText;
    Ref<Node> QuestProgressObj;
    Ref<Slider> questProgress;
    Ref<Text> questProgressText;
    Ref<TweenAnimation> questProgressTween;
    Ref<PlayParticles> questProgressParticles;
    Ref<Node> QuestAllClearObj;
    std::vector<Ref<HUDQuestComponent>> questComponents;
    Ref<EventMissionBar> eventBar;
    TEMPLATE_FIELDS(hudLeftTrans, hudRightTrans, clearObj, nextStageBtn, clearBtnText, rewardInfoBtn, flag, StageText,
                    CityText, QuestProgressObj, questProgress, questProgressText, questProgressTween,
                    questProgressParticles, QuestAllClearObj, questComponents, eventBar)
};
