#pragma once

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

} // namespace SaveJson
