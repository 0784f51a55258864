#include "platform/system/Json.h"

#include <nlohmann/json.hpp>

namespace mirrowen {

std::optional<Json> decodeJson(std::string_view text) {
    // Copying and printing a value recurse, so a very deep one would overflow the stack.
    constexpr int maxDepth = 64;
    bool tooDeep = false;
    const auto keepShallow = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > maxDepth;
        return !tooDeep;
    };
    Json value = Json::parse(text, keepShallow, /*allow_exceptions=*/false);
    if (tooDeep || value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string encodeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace mirrowen
