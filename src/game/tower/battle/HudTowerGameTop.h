#pragma once

#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Image.h"
#include "engine/draw/Text.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "game/tower/battle/TowerSkillCut.h"
#include "game/ui/UIBase.h"
#include "game/ui/hud/HUDBar.h"

#include <string>
#include <vector>

class MiniGameBoss;

/// The battle's top bar: the boss's hit points with a mark at each of its skills, the time left, the pause button, what
/// the boss is doing, and the banner of its skills.
class HudTowerGameTop : public HUDBar {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Page/HUDTowerGameTop", true};

    /// Below this many seconds the time turns yellow.
    static constexpr float WarningSeconds = 10;

    void Init(const Ref<MiniGameBoss>& boss);
    void ShowBossSkillInfo(const std::string& infoStr);
    void CloseBossSkillInfo();
    void SetTimer(float f);
    void SetTimerText(float f);
    void SetHpSlider(float f);
    void OnClickPause();
    void Clear();

    const Ref<TowerSkillCut>& SkillCut() const { return skillCut; }
    /// The bar itself, at the top of the screen that its root covers.
    const Ref<Node>& BarRect() const { return barRect; }

private:
    void OnCreate() override;

    Lifetime disposable;
    Ref<MiniGameBoss> boss;
    Ref<Text> hpText;
    std::vector<Ref<Node>> atSkillArrowObj;
    Ref<TowerSkillCut> skillCut;
    Ref<Slider> bossHp;
    OptionalRef<Image> timer;
    Ref<Text> timerText;
    Ref<Button> pauseBtn;
    Ref<Node> bossSkillObj;
    Ref<Text> bossSkillText;
    Ref<Node> barRect;
    TEMPLATE_FIELDS(barRect, hpText, atSkillArrowObj, skillCut, bossHp, timer, timerText, pauseBtn, bossSkillObj,
                    bossSkillText)
};
