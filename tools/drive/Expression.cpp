/*
 * Evaluates the words of an expression or condition by cutting them at an operator and recursing
 * into both sides, down to single terms. Results travel as text: arithmetic parses its operands
 * back into whole numbers, and comparisons try numbers before they fall back on the text. Judge
 * adds `not` and comparisons on top of Evaluate.
 */
#include "drive/Expression.h"

#include "drive/Arguments.h"
#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Script.h"
#include "engine/base/BigInt.h"

namespace Drive {

namespace {

/// Words cut in two at an operator.
struct Split {
    Words left;
    std::string_view sign;
    Words right;
};

// Searches from the right, so equal operators group to the left: `10 - 3 - 2` is cut at the second
// minus and gives 7 - 2 = 5. A sign must be a whole bare word, so `-5` and a quoted "-" do not
// split. Either side may come out empty, which EvaluateTerm reports as a missing value.
std::optional<Split> SplitAtLast(Words words, std::initializer_list<std::string_view> signs) {
    for (size_t i = words.size(); i-- > 0;)
        for (const std::string_view sign : signs)
            if (words[i].Is(sign))
                return Split{words.first(i), sign, words.subspan(i + 1)};
    return std::nullopt;
}

std::optional<Split> SplitComparison(Words words) {
    return SplitAtLast(words, {"==", "!=", "<", "<=", ">", ">=", "contains"});
}

bool NamesValue(const Word& word) {
    return !word.quoted && Command::Values().contains(word.text);
}

std::string EvaluateTerm(Script& script, Words words) {
    if (words.empty())
        Fail("a value is missing");
    const Word& first = words.front();
    if (NamesValue(first)) {
        // Evaluate has already cut at the operators, so what follows the name is the value's own
        // arguments.
        Arguments arguments(script, words.subspan(1));
        return Command::Values().at(first.text).run(arguments);
    }

    // A misspelt name must not pass for a text: `mony != 0` would always hold.
    const auto amount = first.quoted ? std::nullopt : ParseAmount(first.text);
    const bool isLiteral = amount || first.quoted || first.text.starts_with('$') || ParseNumber(first.text) ||
                           first.Is("true") || first.Is("false");
    if (!isLiteral)
        Fail("\"{}\" is not a value; see drive --help, and put a text in quotes", first.text);
    Arguments(script, words.subspan(1)).ExpectEnd();
    // An amount is written out in full, so `25e3` becomes "25000"; other literals keep their text,
    // and a variable gives what it holds.
    return amount ? amount->ToString() : script.Expand(first);
}

BigInt EvaluateAmount(Script& script, Words words) {
    const std::string text = Evaluate(script, words);
    if (const auto amount = BigInt::Parse(text))
        return *amount;
    Fail("\"{}\" is not a whole number", text);
}

std::partial_ordering CompareNumbers(const std::string& left, const std::string& right) {
    // Whole numbers are compared exactly first, because a double would round large ones and make
    // neighbours such as 9007199254740992 and 9007199254740993 equal.
    if (const auto a = BigInt::Parse(left), b = BigInt::Parse(right); a && b)
        return *a <=> *b;
    if (const auto a = ParseNumber(left), b = ParseNumber(right); a && b)
        return *a <=> *b;
    // ParseNumber refuses NaN, so unordered can only mean that the two are not both numbers.
    return std::partial_ordering::unordered;
}

bool Compare(const std::string& left, std::string_view sign, const std::string& right) {
    if (sign == "contains")
        return left.find(right) != std::string::npos;
    const std::partial_ordering order = CompareNumbers(left, right);
    // Equal text or equal numbers will do, so "0.50" equals "0.5", while texts that are not
    // numbers can still be compared.
    if (sign == "==" || sign == "!=")
        return (left == right || order == 0) == (sign == "==");
    if (order == std::partial_ordering::unordered)
        Fail("\"{}\" and \"{}\" are not both numbers", left, right);
    if (order == 0)
        return sign.ends_with('=');
    // For 3 and 5 the order is below zero, so `<` and `<=` hold and `>` and `>=` do not.
    return (order < 0) == sign.starts_with('<');
}

} // namespace

std::string Evaluate(Script& script, Words expression) {
    // The loosest operators are cut first, so the others bind tighter: `2 + 3 * 4` becomes 2 and
    // 12, then 14.
    std::optional<Split> split = SplitAtLast(expression, {"+", "-"});
    if (!split)
        split = SplitAtLast(expression, {"*", "/"});
    // A lone term is returned as it is and need not be a number; only operands must be whole
    // numbers.
    if (!split)
        return EvaluateTerm(script, expression);

    const BigInt left = EvaluateAmount(script, split->left);
    const BigInt right = EvaluateAmount(script, split->right);
    switch (split->sign.front()) {
    case '+': return (left + right).ToString();
    case '-': return (left - right).ToString();
    case '*': return (left * right).ToString();
    default: return (left / right).ToString();
    }
}

Verdict Judge(Script& script, Words condition) {
    // `not` turns round everything after it, comparison included, and keeps what was found for the
    // message.
    if (!condition.empty() && condition.front().Is("not")) {
        const Verdict opposite = Judge(script, condition.subspan(1));
        return {!opposite.holds, opposite.found};
    }
    if (const auto split = SplitComparison(condition)) {
        const std::string left = Evaluate(script, split->left);
        const std::string right = Evaluate(script, split->right);
        return {Compare(left, split->sign, right), fmt::format("\"{}\" against \"{}\"", left, right)};
    }
    const std::string value = Evaluate(script, condition);
    if (value != "true" && value != "false")
        Fail("\"{}\" is neither true nor false; compare it with something", value);
    return {value == "true", value};
}

// Evaluates nothing, so no value is run. A lone `true` or `$name` does not count as a condition
// here, though Judge would take it.
bool IsCondition(Words words) {
    return !words.empty() && (words.front().Is("not") || NamesValue(words.front()) || SplitComparison(words));
}

} // namespace Drive
