/*
 * Runs the tests under a log sink that turns each logged error into a failure of the running test.
 */
#include "engine/base/Log.h"
#include "support/ExpectedErrors.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const Log::Sink failOnError([](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            ADD_FAILURE() << "logged error: " << message;
    });
    return RUN_ALL_TESTS();
}
