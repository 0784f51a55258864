#pragma once

// Only the name: a file that looks inside a value includes <nlohmann/json.hpp> itself.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

using Json = nlohmann::json;

/// Nothing for text that is no JSON, or is nested deeper than any file of ours.
std::optional<Json> decodeJson(std::string_view text);

/// Bytes that are no UTF-8 become the replacement character.
std::string encodeJson(const Json& value);

}  // namespace mirrowen
