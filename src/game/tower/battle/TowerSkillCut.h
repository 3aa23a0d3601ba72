#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Ref.h"
#include "engine/draw/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"
#include "game/tables/Table.h"

#include <vector>

namespace Kestovan {
struct TowerMonsterData;
struct TowerMonsterSkillData;
} // namespace Kestovan

/// The banner that announces a boss's skill under the battle's top bar. The skill starts when it goes.
class TowerSkillCut : public Component {
public:
    void Init(const Kestovan::TowerMonsterSkillData& bossSkill, const Kestovan::TowerMonsterData& bossData,
              Callback<> initSkill);
    /// Hides every banner and starts the announced skill, once.
    void Hide();
    bool IsShow() const { return isShow; }

    /// The banner of each of these bosses, and the way it faces.
    struct BossCut {
        int bossIdx;
        int slot;
        bool right;
    };
    static constexpr BossCut BossCuts[] = {
        {32024, 0, false}, {31025, 1, true}, {32026, 2, true}, {33027, 3, false}, {33028, 4, true},
    };

private:
    void FitUnderTop() const;
    Routine coHide();

    Ref<Node> skill01;
    Ref<Node> skill02;
    Ref<Node> skill03;
    Ref<Node> skill04;
    Ref<Node> skill05;
    Ref<Node> skill06;
    Ref<Node> boss01;
    Ref<Node> boss02;
    Ref<Node> boss03;
    Ref<Node> boss04;
    Ref<Node> boss05;
    std::vector<Ref<Text>> textList;
    Maybe<const Kestovan::TowerMonsterSkillData> bossSkill;
    Maybe<const Kestovan::TowerMonsterData> bossData;
    Callback<> initSkill;
    Ref<Node> boundRect;
    bool isShow = false;
    /// The closing wait of the banner on show.
    Lifetime closing;
    TEMPLATE_FIELDS(skill01, skill02, skill03, skill04, skill05, skill06, boss01, boss02, boss03, boss04, boss05,
                    textList, boundRect)
};
