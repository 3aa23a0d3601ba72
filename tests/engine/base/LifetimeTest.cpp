/*
 * Checks that handles and callbacks stop working when the object they depend on ends its life, and
 * that a callback may change itself while it runs.
 */
#include "engine/base/Lifetime.h"
#include "engine/base/Callback.h"
#include "engine/base/Ref.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct Pet : Mortal {
    using Mortal::EndLife;
    int age = 0;
};

} // namespace

TEST(Lifetime, AHandleDiesWithItsObjectAndNamesItWhenUsed) {
    auto pet = std::make_unique<Pet>();
    const Ref<Pet> handle = pet.get();
    EXPECT_TRUE(handle);

    pet.reset();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_THAT([&] { return handle->age; }, testing::ThrowsMessage<NullReference>(testing::HasSubstr("Pet")));
    EXPECT_THROW(*Maybe<Pet>(), NullReference);
    EXPECT_THROW(*Shared<Pet>(), NullReference);
}

TEST(Lifetime, WorkForOneLifeDoesNotReachTheNext) {
    Pet pet;
    const Callback<int> first(&pet, [&](int years) { pet.age += years; });
    first(1);
    pet.EndLife();
    const Callback<int> second(&pet, [&](int years) { pet.age += years; });
    // The first callback belongs to the ended life and adds nothing, so the age is 1 + 100.
    first(10);
    second(100);
    EXPECT_EQ(pet.age, 101);
}

TEST(Callback, KeepsItsCapturesWhileItClearsItself) {
    auto capture = std::make_shared<int>();
    const std::weak_ptr watched = capture;
    Callback<> callback;
    // Moving the pointer in makes the callback its sole owner, so watched shows exactly when the
    // closure is freed. That must wait until the running call returns.
    callback = [&, held = std::move(capture)] {
        callback = nullptr;
        EXPECT_FALSE(watched.expired());
    };
    callback();
    EXPECT_TRUE(watched.expired());
    callback();
}

TEST(Callback, RunOnceFiresOnceAndKeepsASuccessor) {
    std::string calls;
    Callback<> callback;
    callback += [&] {
        calls += 'a';
        // The list was already taken out before it ran, so this inner call finds nothing. The
        // successor set next waits for the second round, after b, and the third round is empty.
        callback.RunOnce();
        callback = [&] { calls += 'c'; };
    };
    callback += [&] { calls += 'b'; };
    for (int i = 0; i < 3; ++i)
        callback.RunOnce();
    EXPECT_EQ(calls, "abc");
}
