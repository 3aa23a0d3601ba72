// Lines that check, wait, remember and repeat.

#include "drive/Arguments.h"
#include "drive/Command.h"
#include "drive/Expression.h"
#include "drive/Failure.h"
#include "drive/Script.h"
#include "drive/Session.h"
#include "drive/Target.h"

namespace Drive {

namespace {

// Seconds that `until` and `gone` wait when the line sets no limit.
constexpr double DefaultPatience = 10;

/// Takes the time limit off the end of an `until` line: "within 30", or a bare number after a target.
double TakePatience(Script& script, Words& words) {
    // There must be more than two words, so that something is left to wait for in front of
    // "within": in `until Shop within 30` it is the middle one of three.
    const bool named = words.size() > 2 && words[words.size() - 2].Is("within");
    // A bare number counts only as the second of exactly two words that form no condition, as in
    // `gone Shop 5`. Every other line gets the default and keeps all its words.
    if (!named && (words.size() != 2 || IsCondition(words)))
        return DefaultPatience;
    const double seconds = Arguments(script, words.last(1)).Read<double>();
    // The words are the caller's own, passed by reference, so after this only the target or
    // condition is left in them. Callers must therefore take the limit off before they read the
    // rest.
    words = words.first(words.size() - (named ? 2 : 1));
    return seconds;
}

/// Waits for a target to be shown, or not to be.
void AwaitTarget(Script& script, Words words, double seconds, bool shown) {
    // ExpectEnd turns down words left over after the target, so a misspelt limit fails at once and
    // does not pass unnoticed.
    Arguments arguments(script, words);
    const auto target = arguments.Read<Target>();
    arguments.ExpectEnd();
    if (!script.GetSession().WaitUntil([&] { return target.IsShown() == shown; }, seconds))
        Fail("{} is still {} after {} s", target.Get()->Path(), shown ? "faded out" : "shown", seconds);
}

void Until(Script& script, Words words) {
    const double seconds = TakePatience(script, words);
    // Words that are no condition are read as a target, which is waited for until it is shown.
    if (!IsCondition(words))
        return AwaitTarget(script, words, seconds, true);

    // Kept outside the lambda, so that the last judgement is still there for the failure message
    // when time runs out.
    Verdict verdict;
    const auto holds = [&] {
        try {
            verdict = Judge(script, words);
        } catch (const NotThere& absence) {
            // A node that is not there yet counts as "does not hold", and the wait goes on. Other
            // errors pass through and end it. The text completes the message below, as in "found
            // that ... shows no text".
            verdict = {false, fmt::format("that {}", absence.what())};
        }
        return verdict.holds;
    };
    if (!script.GetSession().WaitUntil(holds, seconds))
        Fail("still not so after {} s: found {}", seconds, verdict.found);
}

} // namespace

// Judged once, without waiting. NotThere is not caught here, so an absent node ends the line with
// its own message.
DRIVE_COMMAND("expect CONDITION", "fails unless it holds now", [](Script& script, Words condition) {
    if (const Verdict verdict = Judge(script, condition); !verdict.holds)
        Fail("not so: found {}", verdict.found);
});

DRIVE_COMMAND("until TARGET|CONDITION [within SECONDS]", "waits for it, 10 s at most by default", Until);

DRIVE_COMMAND("gone TARGET [SECONDS]", "waits until it is no longer shown", [](Script& script, Words words) {
    const double seconds = TakePatience(script, words);
    AwaitTarget(script, words, seconds, false);
});

DRIVE_COMMAND("print EXPRESSION", "writes it to standard output",
              [](Script& script, Words expression) { fmt::print("{}\n", Evaluate(script, expression)); });

DRIVE_COMMAND("remember NAME EXPRESSION", "keeps its value as $NAME",
              [](Script& script, const std::string& name, Words expression) {
                  script.Remember(name, Evaluate(script, expression));
              });

// A count of 0 or less plays nothing.
DRIVE_MACHINE_COMMAND("repeat N LINE", "plays the line N times", [](Script& script, int times, Words line) {
    for (int round = 0; round < times; ++round)
        script.PlayLine(line);
});

DRIVE_COMMAND("repeat-until TARGET N LINE", "plays the line until the target is shown, N times at most",
              [](Script& script, const Target& goal, int times, Words line) {
                  // The goal is looked at before each round, so the line is not played at all if
                  // the target is shown already. With N = 3 there is one more look after the third
                  // round, and only then does it fail.
                  for (int round = 0; !goal.IsShown(); ++round) {
                      if (round == times)
                          Fail("{} was not shown after {} rounds", goal.Name(), times);
                      script.PlayLine(line);
                  }
              });

DRIVE_MACHINE_COMMAND("include FILE", "plays another script, such as setup/NAME.play",
                      [](Script& script, const std::string& file) { script.PlayFile(file); });

DRIVE_MACHINE_COMMAND("expect-error TEXT", "from here on an error with that text is allowed, and one must come",
                      [](Session& session, const std::string& text) { session.ExpectError(text); });

// Looks for the text anywhere within a warning, with upper and lower case distinct, among those
// the session has gathered.
DRIVE_VALUE("warned TEXT", "a warning with that text was logged", [](Session& session, const std::string& text) {
    return std::ranges::any_of(session.warnings,
                               [&](const std::string& warning) { return warning.find(text) != std::string::npos; });
});

} // namespace Drive
