/*
 * Treats JSON lists and objects alike as keyed tables in which null means absent. `forEachValue`
 * carries that rule for `countItem`, for the dump and for merges that involve an object, while
 * `mergeLists` goes by index when no object takes part. `listToName` and `nameToList` turn a flat
 * list into records and back. Inputs are only read, and every table returned is a new value.
 */
#include "script/lib/libTable.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/system/Console.h"
#include "script/lib/libString.h"

namespace mirrowen::libTable {
namespace {

template <class Visit>
void forEachValue(const Json& tab, Visit visit) {
    if (!tab.is_structured()) return;
    int position = 0;
    for (auto entry = tab.begin(); entry != tab.end(); ++entry) {
        // Counted before the null test, so a null still uses up its position: [5, null, 7] is
        // visited with the keys "1" and "3".
        ++position;
        // `key()` throws for a list's iterator, so it is called for objects only.
        if (!entry->is_null()) visit(tab.is_object() ? entry.key() : std::to_string(position), *entry);
    }
}

/// A table goes by its address, which tells equal ones apart.
std::string textForm(const Json& value) {
    if (value.is_null()) return "nil";
    if (value.is_string()) return value.get<std::string>();
    // Floats go through `toText`, so that 3.0 reads as 3. Integers and booleans are left to
    // `encodeJson`.
    if (value.is_number_float()) return libString::toText(value.get<double>());
    if (!value.is_structured()) return encodeJson(value);
    std::ostringstream text;
    text << "table: " << static_cast<const void*>(&value);
    return text.str();
}

/// A JSON value is a tree, so no table can be met twice.
void printContents(Console& console, const Json& tab, const std::string& indent) {
    forEachValue(tab, [&](const std::string& key, const Json& value) {
        const std::string lead = indent + "[" + key + "] => ";
        if (value.is_structured()) {
            console.log(lead + textForm(tab) + " {");  // names the table that holds the value
            // The lead is six characters longer than its key, so the closing brace lines up under
            // the table's name and the contents stand two columns further in. For the key "abc"
            // that is 9 and 11 columns past the indent.
            printContents(console, value, indent + std::string(key.size() + 8, ' '));
            console.log(indent + std::string(key.size() + 6, ' ') + "}");
        } else {
            console.log(lead + (value.is_string() ? '"' + textForm(value) + '"' : textForm(value)));
        }
    });
}

Json mergeLists(std::initializer_list<Json> lists) {
    Json merged = Json::array();
    for (const Json& list : lists) {
        if (!list.is_array()) continue;
        for (std::size_t index = 0; index < list.size(); ++index) {
            // Writing past the end fills the gap with nulls, so positions are kept. [1, 2, 3]
            // followed by [9, null] gives [9, 2, 3], as a null never overwrites.
            if (!list[index].is_null()) merged[index] = list[index];
        }
    }
    return merged;
}

}  // namespace

const HelpTable info{
    {"listToName", {"tab", "keys"}}, {"nameToList", {"tab", "keys"}}, {"merge", {"..."}},
    {"countItem", {"tab", "item"}},  {"print", {"tab", "item"}},
};

void hepl(Console& console, std::string_view name) {
    printHelp(console, info, name);
}

Json listToName(const Json& tab, const std::vector<std::string>& keys) {
    Json records = Json::array();
    // Without keys, `next` would never advance and the loop would not end.
    if (!tab.is_array() || keys.empty()) return records;
    // Five values under two keys make two records, and the fifth value is dropped because 4 + 2
    // exceeds 5.
    for (std::size_t next = 0; next + keys.size() <= tab.size();) {
        Json& record = records.emplace_back();
        for (const std::string& key : keys) record[key] = tab[next++];
    }
    return records;
}

Json nameToList(const Json& tab, const std::vector<std::string>& keys) {
    Json values = Json::array();
    if (!tab.is_array()) return values;
    for (const Json& record : tab) {
        for (const std::string& key : keys) {
            // `find` gives `end()` for anything but an object, so other entries add nothing.
            // Values come in the order of `keys`, not of the record.
            const auto value = record.find(key);
            if (value != record.end() && !value->is_null()) values.push_back(*value);
        }
    }
    return values;
}

Json merge(std::initializer_list<Json> tables) {
    // A single object turns list positions into text keys: [7, 8] merged with {"2": 9} gives {"1":
    // 7, "2": 9}. With no tables at all, the result is an empty list.
    if (std::ranges::none_of(tables, &Json::is_object)) return mergeLists(tables);
    Json merged = Json::object();
    for (const Json& tab : tables) {
        forEachValue(tab, [&](const std::string& key, const Json& value) { merged[key] = value; });
    }
    return merged;
}

int countItem(const Json& tab, const Json& item) {
    int count = 0;
    forEachValue(tab, [&](const std::string&, const Json& value) {
        // Numbers compare by value, so 1 matches 1.0. Nested tables are compared whole, not
        // searched, and a null item counts 0 because nulls are never visited.
        if (value == item) ++count;
    });
    return count;
}

void print(Console& console, const Json& tab) {
    const std::string indent = "  ";
    if (tab.is_structured()) {
        console.log(textForm(tab) + " {");
        printContents(console, tab, indent);
        console.log("}");
    } else {
        console.log(indent + textForm(tab));
    }
    console.log("");
}

}  // namespace mirrowen::libTable
