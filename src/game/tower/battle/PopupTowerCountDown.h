#pragma once

#include "engine/base/Ref.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/UIBase.h"

#include <vector>

/// The 3-2-1 before a battle; 0 is the start.
class PopupTowerCountDown : public Kestovan::UIBase {
public:
    static constexpr Kestovan::UIPathAttribute UIPath{"UI/Popup/TowerCountDown"};

    void Init(int _count);
    void Hide() override;
    /// The countdown cannot be closed; the battle closes it.
    void OnBackKey() override {}

    int Count() const { return count; }

private:
    Ref<Animator> anim;
    int count = 4;
    std::vector<Ref<Node>> imgList;
    TEMPLATE_FIELDS(anim, imgList)
};
