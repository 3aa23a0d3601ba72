/*
 * Checks the order and the end of deliveries in signals, reactive values and reactive collections.
 * The fixture's listeners write into two lists, one for delivered numbers and one for names, and a
 * Lifetime decides how long they listen. Several tests let a listener change, end or destroy
 * things in the middle of a delivery, where the order of the entries shows what happened.
 */
#include "engine/reactive/Reactive.h"
#include "engine/base/Callback.h"
#include "engine/base/Lifetime.h"
#include "engine/reactive/ReactiveList.h"
#include "engine/reactive/ReactiveMap.h"
#include "engine/reactive/Signal.h"
#include "support/ExpectedErrors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;

class ReactiveTest : public testing::Test {
protected:
    Callback<const int&> Record() {
        return [this](int delivered) { seen.push_back(delivered); };
    }
    // Accepts and drops whatever arguments come, so one note fits signals of different shapes.
    auto Note(std::string what) {
        return [this, what](const auto&...) { notes.push_back(what); };
    }

    Lifetime life;
    Reactive<int> value{1};
    std::vector<int> seen;
    std::vector<std::string> notes;
};

TEST_F(ReactiveTest, ASubscriberGetsTheValueAtOnceThenChangesUntilItsOwnerEnds) {
    value.Subscribe(life, Record());
    // The value is already 1, so nothing is delivered; a repeat would show as a second 1.
    value.Set(1);
    value.Set(2);
    life.Renew();
    value.Set(3);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST_F(ReactiveTest, AChangeMadeDuringDeliveryIsDeliveredInsideIt) {
    // The first delivery of 1 raises the value to 2, whose delivery raises it to 3. The innermost
    // call finishes first, so 3 is noted before 2 and 1. This needs the listener to be in place
    // before its first delivery.
    value.Subscribe(life, [&](int delivered) {
        if (delivered < 3)
            value.Add(1);
        seen.push_back(delivered);
    });
    EXPECT_THAT(seen, ElementsAre(3, 2, 1));
}

TEST_F(ReactiveTest, ASubscriberMayEndItselfInItsFirstDelivery) {
    value.Subscribe(life, [&](int delivered) {
        seen.push_back(delivered);
        // Ends the subscription while it is still being made; it must not be left listening for
        // the 2.
        life.Renew();
    });
    value.Set(2);
    EXPECT_THAT(seen, ElementsAre(1));
}

TEST_F(ReactiveTest, ListenersEndedOrAddedDuringADeliveryMissIt) {
    Lifetime ended;
    Signal<> signal;
    // In the first Emit this ends a listener before its turn and adds one that must wait for the
    // next Emit. The second Emit therefore reaches "kept" and then one "added", while the one
    // added by then waits in turn.
    signal.Subscribe(life, [&] {
        ended.Renew();
        signal.Subscribe(life, Note("added"));
    });
    signal.Subscribe(ended, Note("ended"));
    signal.Subscribe(life, Note("kept"));
    signal.Emit();
    signal.Emit();
    EXPECT_THAT(notes, ElementsAre("kept", "kept", "added"));
}

TEST_F(ReactiveTest, ShortLivedListenersComeAndGoWhileTheOthersKeepTheirOrder) {
    Signal<> signal;
    signal.Subscribe(life, Note("first"));
    for (int round = 0; round < 100; ++round) {
        // Ends at the close of each round and takes its listener with it, so gaps keep forming
        // around the lasting ones.
        Lifetime brief;
        signal.Subscribe(brief, Note("brief"));
        if (round == 50)
            signal.Subscribe(life, Note("middle"));
    }
    Lifetime last;
    signal.Subscribe(last, Note("last"));
    signal.Emit();
    EXPECT_THAT(notes, ElementsAre("first", "middle", "last"));
}

TEST_F(ReactiveTest, AListenerMayThrowOrDestroyTheValueWithoutStoppingTheOthers) {
    ExpectedErrors log;
    auto doomed = std::make_unique<Reactive<int>>();
    doomed->OnChange(life, [](int) { throw std::runtime_error("slip"); });
    // Destroys the value while it is delivering. The listener after it must still be given 5, so
    // neither the list nor the number may be lost with the object.
    doomed->OnChange(life, [&](int) { doomed.reset(); });
    doomed->OnChange(life, Record());
    doomed->Set(5);
    EXPECT_THAT(seen, ElementsAre(5));
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("slip")));
}

TEST_F(ReactiveTest, WhenFiresOnceEvenIfItsActionChangesTheValue) {
    // 2 does not meet the condition and 3 does. The action then makes it 4, which meets it as well
    // but must not fire again, and neither must the later 9.
    value.When(
        life, [](int current) { return current >= 3; },
        [&] {
            seen.push_back(value.Get());
            value.Add(1);
        });
    for (const int next : {2, 3, 0, 9})
        value.Set(next);
    EXPECT_THAT(seen, ElementsAre(3));
}

TEST_F(ReactiveTest, CollectionsReportEachKindOfChangeApart) {
    const auto listen = [&](const auto& collection) {
        // The notes are shared, so those of the list must go before the map is watched.
        notes.clear();
        collection.OnAdd.Subscribe(life, Note("add"));
        collection.OnRemove.Subscribe(life, Note("remove"));
        collection.OnReplace.Subscribe(life, Note("replace"));
        collection.OnReset.Subscribe(life, Note("reset"));
    };

    ReactiveList<int> list;
    list.Add(7);
    listen(list);
    list.OnCountChange.Subscribe(life, Record());
    // The count goes to 2, stays there at the replacement and drops to 1 and 0. Removing 7 reports
    // nothing, as 9 has taken its place. Clearing is one reset and not a removal for each element.
    list.Add(8);
    list.Replace(0, 9);
    list.Remove(7);
    list.Remove(8);
    list.Clear();
    EXPECT_THAT(notes, ElementsAre("add", "replace", "remove", "reset"));
    EXPECT_THAT(seen, ElementsAre(2, 1, 0));

    ReactiveMap<int, int> map;
    listen(map);
    map.Set(1, 1);
    map.Set(1, 2);
    // The key 2 is absent, so this is silent. The map is already empty when it is cleared, yet the
    // reset is reported.
    map.Remove(2);
    map.Remove(1);
    map.Clear();
    EXPECT_THAT(notes, ElementsAre("add", "replace", "remove", "reset"));
}
