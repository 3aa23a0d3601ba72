#pragma once

// A term is a number, a "text", true or false, a $variable, or a named value with its arguments. An expression joins
// terms by + - * /, on whole numbers of any size. A condition is an expression that gives true, or compares two by
// == != < <= > >= or contains; `not` before it turns it round. Every operator is a word of its own.

#include "drive/Arguments.h"

namespace Drive {

std::string Evaluate(Script& script, Words expression);

struct Verdict {
    bool holds = false;
    /// What was really there, for the message.
    std::string found;
};
Verdict Judge(Script& script, Words condition);

/// Whether the words make a condition, and not just the path of a node.
bool IsCondition(Words words);

} // namespace Drive
