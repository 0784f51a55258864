/*
 * Prints a library's help table to the console, either whole and numbered from 1 or just the first
 * entry with the given name.
 */
#include "script/lib/help.h"

#include <algorithm>

#include "platform/system/Console.h"
#include "script/lib/libString.h"

namespace mirrowen {
namespace {

std::string signature(const HelpEntry& entry) {
    // Gives, for example, "add(a,b)", or "add()" without arguments.
    return entry.name + "(" + libString::join(",", entry.arguments) + ")";
}

}  // namespace

void printHelp(Console& console, const HelpTable& info, std::string_view name) {
    // Tested before the search, so an entry that is itself called "all" appears only within the
    // full list.
    if (name == "all") {
        int number = 0;
        for (const HelpEntry& entry : info) {
            console.log("-->" + entry.description + "\n" + std::to_string(++number) + ". " +
                        signature(entry) + "\n");
        }
        return;
    }
    const auto entry = std::ranges::find(info, name, &HelpEntry::name);
    console.log(entry == info.end() ? "No Function"
                                    : "\n-->" + entry->description + "\n" + signature(*entry));
}

}  // namespace mirrowen
