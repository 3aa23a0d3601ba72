#pragma once

// The components that show a red dot while its entry is on. The dot is `redDot`, or else their own node.

#include "engine/base/Lifetime.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/ui/badges/GameNotificationSystem.h"

#include <memory>

/// Follows one entry: from its creation with `awakeRegit`, or else from `Init`.
class GameNotificationRegister : public Component {
public:
    void Init(int target, int subTarget = GameNotificationSystem::NoTarget);
    /// Leaves the dot as it is when there is no such entry.
    void UpdateActive() const;
    void SetCategory(NotificationCategory value) { category = value; }
    void UpdateRedDotPos(Vec2 worldPos) const { Dot().SetPosition(worldPos); }

    NotificationCategory category{};

private:
    void OnCreate() override;
    void OnDestroy() override { disposables.Renew(); }
    void Bind();
    Node& Dot() const { return redDot ? *redDot : GetNode(); }

    Lifetime disposables;

    bool awakeRegit = false;
    int targetIdx = GameNotificationSystem::NoTarget;
    int targetSubIdx = GameNotificationSystem::NoTarget;
    OptionalRef<Node> redDot;
    TEMPLATE_FIELDS(awakeRegit, category, targetIdx, targetSubIdx, redDot)
};

/// Shows its dot while any of several entries is on. In a template, `dot="ShopPackage Boost"` adds one.
class GameNotificationMultiRegister : public Component {
public:
    /// Binds that category's row, unless it binds itself.
    void Init(NotificationCategory category);
    void UpdateActive() const;
    void UpdateRedDotPos(Vec2 worldPos) const { Dot().SetPosition(worldPos); }

private:
    struct Data : TemplateFields {
        bool awakeRegit = false;
        NotificationCategory category{};
        int targetIdx = GameNotificationSystem::NoTarget;
        int targetSubIdx = GameNotificationSystem::NoTarget;
        bool on = false;
        std::unique_ptr<Lifetime> disposables;
        TEMPLATE_FIELDS(awakeRegit, category, targetIdx, targetSubIdx)
    };

    void OnCreate() override;
    void Bind(Data& row);
    Node& Dot() const { return redDot ? *redDot : GetNode(); }

    OptionalRef<Node> redDot;
    std::vector<Data> listNoti;
    /// Short for one row each, with no targets and bound from the creation.
    std::vector<NotificationCategory> categories;
    TEMPLATE_FIELDS(redDot, listNoti, categories)
};
