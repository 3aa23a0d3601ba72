/*
 * Keeps the registries of lines and values that scripts can name. Registration runs while static
 * objects are initialised, so the tables live inside a function and exist by the first call,
 * whatever the order of files.
 */
#include "drive/Command.h"

namespace Drive {

namespace {

Command::Table& TableFor(Command::Kind kind) {
    static Command::Table lines;
    static Command::Table values;
    return kind == Command::Kind::Value ? values : lines;
}

std::string List(const Command::Table& table) {
    std::string text;
    for (const auto& [name, command] : table)
        text += fmt::format("  {:<34} {}\n", command.usage, command.help);
    return text;
}

} // namespace

const Command::Table& Command::Lines() {
    return TableFor(Kind::GameLine);
}

const Command::Table& Command::Values() {
    return TableFor(Kind::Value);
}

std::string Command::Manual() {
    return "Script lines:\n" + List(Lines()) + "\nValues, for expect, until, print and remember:\n" + List(Values());
}

bool Command::Register(Command command) {
    // "stage N" is stored as `stage`; a usage without a space is the whole name.
    const std::string name(command.usage.substr(0, command.usage.find(' ')));
    if (!TableFor(command.kind).emplace(name, command).second)
        throw std::logic_error(fmt::format("two files register \"{}\" with drive", name));
    return true;
}

} // namespace Drive
