#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "engine/reactive/Reactive.h"
#include "game/userdata/records/Record.h"

#include <vector>

/// The hire board of three rows with three candidates each.
class ReviseHireCardData : public IReadOnlyData {
public:
    ReviseHireCardData();

    /// Resets the time, the locks and the counts; fills the rows with zeros when the first is empty.
    void Create() override;
    /// A new board: nothing is copied.
    Shared<IReadOnlyData> Clone() const override;

    /// When the board was last drawn; unset until it is first opened.
    DateTime InitHireCreateTime;
    /// Seconds until the next advert draw.
    Reactive<int> AdRemainTimeProperty;
    /// Advert draws left.
    int AdCount = 0;
    /// Multiplies the gem price of the next draw.
    int GemBuyCount = 0;
    /// The managers of each row, -1 once hired.
    std::vector<int> hireIdx1;
    std::vector<int> hireIdx2;
    std::vector<int> hireIdx3;
    bool IsSlotLock2 = true;
    bool IsSlotLock3 = true;
};
