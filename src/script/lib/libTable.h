#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Json.h"
#include "script/lib/help.h"

/// A table is a JSON list or object. A list's keys are its positions from 1, and null is no value.
namespace mirrowen::libTable {

extern const HelpTable info;
/// "Help".
void hepl(Console& console, std::string_view name = "all");

/// Makes a record of each run of as many values as there are keys. A shorter last run is dropped.
Json listToName(const Json& tab, const std::vector<std::string>& keys);
/// The reverse. A missing value leaves no gap.
Json nameToList(const Json& tab, const std::vector<std::string>& keys);

/// The last value of a key wins. Lists alone give a list; with an object among them, the result is an object.
Json merge(std::initializer_list<Json> tables);

int countItem(const Json& tab, const Json& item);

/// Dumps any value, a line for each key.
void print(Console& console, const Json& tab);

}  // namespace mirrowen::libTable
