/*
 * Ties scene nodes to the entries of GameNotificationSystem. The single component passes one
 * entry's value straight to its dot; the multiple one keeps a copy of the value per row and shows
 * the dot while at least one is on. The entries must exist before binding, since a missing one is
 * skipped without a retry.
 */
#include "game/ui/badges/GameNotificationRegister.h"
#include "engine/base/Lifetime.h"
#include "engine/scene/Component.h"
#include "game/ui/badges/GameNotificationSystem.h"

#include <algorithm>

REGISTER_COMPONENT(GameNotificationRegister)
REGISTER_COMPONENT(GameNotificationMultiRegister)

void GameNotificationRegister::OnCreate() {
    if (awakeRegit)
        Bind();
}

void GameNotificationRegister::Init(int target, int subTarget) {
    targetIdx = target;
    targetSubIdx = subTarget;
    if (!awakeRegit)
        Bind();
}

void GameNotificationRegister::Bind() {
    // Ends the former subscription first, so a second Init moves the dot to the new entry instead
    // of following both.
    disposables.Renew();
    if (const auto entry = Badges().GetData(category, targetIdx, targetSubIdx))
        entry->on.Subscribe(disposables, [this](bool on) { Dot().SetActive(on); });
}

void GameNotificationRegister::UpdateActive() const {
    if (const auto entry = Badges().GetData(category, targetIdx, targetSubIdx))
        Dot().SetActive(entry->on.Get());
}

void GameNotificationMultiRegister::OnCreate() {
    for (const NotificationCategory category : categories) {
        Data& row = listNoti.emplace_back();
        row.awakeRegit = true;
        row.category = category;
    }
    for (Data& row : listNoti)
        if (row.awakeRegit)
            Bind(row);
    UpdateActive();
}

void GameNotificationMultiRegister::Init(NotificationCategory category) {
    const auto row = std::ranges::find(listNoti, category, &Data::category);
    if (row == listNoti.end() || row->awakeRegit)
        return;
    Bind(*row);
    UpdateActive();
}

void GameNotificationMultiRegister::Bind(Data& row) {
    row.disposables = std::make_unique<Lifetime>();
    const auto entry = Badges().GetData(row.category, row.targetIdx, row.targetSubIdx);
    if (!entry)
        return;
    row.on = entry->on.Get();
    // Captures the row's index and not its address, which would dangle if listNoti ever
    // reallocated.
    entry->on.OnChange(*row.disposables, [this, index = &row - listNoti.data()](bool on) {
        listNoti[index].on = on;
        UpdateActive();
    });
}

void GameNotificationMultiRegister::UpdateActive() const {
    Dot().SetActive(std::ranges::any_of(listNoti, &Data::on));
}
