/*
 * Turns a binding such as "button16" into a label for the player, using one table for stick
 * directions and one for each known device.
 */
#include "control/buttonHints.h"

#include <map>

namespace mirrowen {
namespace {

using Hints = std::map<std::string, std::string>;

const Hints stickHints{{"x-", " (left)"}, {"x+", " (right)"}, {"y-", " (up)"}, {"y+", " (down)"}};

// The tables are separate because the same button name means different things: "button14" is
// "back" on one device and "cross" on another. Device names must match exactly.
const std::map<std::string, Hints> hintsByDevice{
    {"Remote", {{"buttonA", " (click)"}, {"menu", " (menu)"}, {"buttonX", " (play/pause)"}}},
    {"Xbox Controller",
     {{"button16", " (A)"},
      {"button17", " (B)"},
      {"button18", " (X)"},
      {"button19", " (Y)"},
      {"button9", " (start)"},
      {"button10", " (back)"}}},
    {"Sony PLAYSTATION(R)3 Controller",
     {{"button0", " (select)"},
      {"button3", " (start)"},
      {"button12", " (triangle)"},
      {"button13", " (circle)"},
      {"button14", " (back)"},
      {"button15", " (select)"}}},
    {"Sony Computer Entertainment Wireless Controller",
     {{"button0", " (select)"},
      {"button3", " (start)"},
      {"button12", " (triangle)"},
      {"button13", " (circle)"},
      {"button14", " (cross)"},
      {"button15", " (square)"}}},
};

}  // namespace

std::string buttonHint(const std::string& displayName, const std::string& binding) {
    const auto device = hintsByDevice.find(displayName);
    // An unknown device gets no stick hints either: "y-" gives " (up)" for "Xbox Controller" but
    // nothing for a name that is not listed.
    if (device == hintsByDevice.end()) return "";
    for (const Hints* hints : {&stickHints, &device->second}) {
        if (hints->contains(binding)) return hints->at(binding);
    }
    return "";
}

}  // namespace mirrowen
