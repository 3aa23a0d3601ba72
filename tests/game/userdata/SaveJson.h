#pragma once

#include <set>
#include <string>

/// Saves as JSON, converted by `flatc` with the schema: a reader and a writer that owe nothing to the game's.
namespace SaveJson {

/// A save in which every stored field has a value of its own, after an optional JSON Patch.
std::string EveryFieldBytes(const std::string& patch = "[]");
/// `EveryFieldBytes()` as the first release wrote it.
std::string FirstReleaseBytes();
/// The JSON Patch that leads from one save to the other, with no white space: "[]" when they hold the same.
std::string Difference(const std::string& fromBytes, const std::string& toBytes);
/// The value at a JSON Pointer, with no white space; empty when the save leaves it out.
std::string Field(const std::string& bytes, const std::string& pointer);

/// Every field that a save may hold and the game reads, as "Table.field": those of the tables that the root reaches,
/// less those whose comment in the schema says that they are dead or never read.
std::set<std::string> ReadFields();
/// The fields that hold a value in a save, in the same form. A number left at its default is not there.
std::set<std::string> StoredFields(const std::string& bytes);

} // namespace SaveJson
