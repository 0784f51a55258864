/*
 * Builds a question out of boxes and texts in one group, and takes input until it is answered or
 * dismissed. Taps, keys and the stick lead to select, which moves the highlight, or to close,
 * which removes the dialog and passes on the choice. Whether dialog_ holds a group decides if the
 * alert is open, and so whether keys and stick movements are kept from the game.
 */
#include "platform/widget/Alert.h"

#include <algorithm>
#include <cmath>

#include "platform/Platform.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"

namespace mirrowen {
namespace {

constexpr Color ink = Color::rgb(0x3b2f4f);
constexpr Color paper = Color::rgb(0xfff9ec);
constexpr Color highlight = Color::rgb(0xffd83d);
constexpr Size panelSize{480, 230};
constexpr Size buttonSize{160, 56};
// Measured from centre to centre: buttons 160 wide leave a gap of 30.
constexpr double buttonPitch = 190;

Box& addOutlinedBox(Group& group, Size size, Point centre) {
    auto& box = group.add<Box>(size, 22);
    box.moveTo(centre.x, centre.y);
    box.setFillColor(paper);
    box.strokeColor = ink;
    box.strokeWidth = 4;
    return box;
}

void addLine(Group& group, const std::string& words, double size, const std::string& font, Point centre) {
    auto& text = group.add<Text>(words, size, font);
    text.moveTo(centre.x, centre.y);
    text.fitWidth(panelSize.width - 40);
    text.setFillColor(ink);
}

bool isOneOf(const std::string& key, std::initializer_list<const char*> names) {
    return std::ranges::find(names, key) != names.end();
}

}  // namespace

// Closing calls the old answer, which may itself open another alert, so this repeats until none is
// open.
void Alert::show(const std::string& title, const std::string& message,
                 const std::vector<std::string>& buttons, Answer answer) {
    while (isOpen()) close(std::nullopt);
    Platform& platform = layer_.platform();
    // Touches under way are ended before the dialog covers whatever they began on.
    platform.input.cancelTouches();
    platform.console.note(Happening::alert, message);

    const Point centre = platform.stageBounds().centre();
    dialog_ = layer_.addGroup({.x = centre.x, .y = centre.y});
    dialog_->swallowTouches();
    dialog_->add<Box>(platform.stageSize).setFillColor(Color::grey(0, 0.55));
    addOutlinedBox(*dialog_, panelSize, {});
    addLine(*dialog_, title, 32, "Bold", {0, -72});
    addLine(*dialog_, message, 24, "", {0, -20});

    const int count = static_cast<int>(buttons.size());
    // The row is centred on the panel: a single button stands at 0, two stand at -95 and 95.
    // Dividing by 2.0 keeps the half step.
    for (int i = 0; i < count; ++i) addButton(buttons[i], {(i - (count - 1) / 2.0) * buttonPitch, 56});
    answer_ = std::move(answer);
    select(count - 1);
}

void Alert::addButton(const std::string& label, Point centre) {
    Box& box = addOutlinedBox(*dialog_, buttonSize, centre);
    addLine(*dialog_, label, 26, "Bold", centre);
    // The button is not in the list yet, so the size is its index: 0 for the first.
    box.tap = [this, index = static_cast<int>(buttons_.size())](Point) {
        close(index);
        return true;
    };
    // The label lies in front, so a tap on it would reach the dialog before the box.
    dialog_->children().back()->tap = box.tap;
    buttons_.push_back(&box);
}

void Alert::select(int index) {
    // The highlight stops at either end instead of wrapping round. With no buttons, show asks for
    // -1 and ends here as well.
    if (index < 0 || index >= std::ssize(buttons_)) return;
    selected_ = index;
    for (Box* button : buttons_) button->setFillColor(button == buttons_[index] ? highlight : Color{});
}

void Alert::close(std::optional<int> choice) {
    dialog_->remove();
    buttons_.clear();
    keysDown_.clear();
    // The answer is taken out before it is called, so it runs once, and an alert that it opens
    // keeps its own answer.
    if (const Answer answer = std::exchange(answer_, {})) answer(choice);
}

// Keys act when released, so that no half of a key stroke reaches the game; and only those that went
// down here, so that the key which opened the alert does not close it again.
bool Alert::takeKey(const KeyEvent& event) {
    if (!isOpen()) return false;
    if (event.phase == KeyPhase::down) {
        keysDown_.insert(event.name);
    } else if (keysDown_.erase(event.name) > 0) {
        if (isOneOf(event.name, {"left", "a"})) select(selected_ - 1);
        if (isOneOf(event.name, {"right", "d"})) select(selected_ + 1);
        if (isOneOf(event.name, {"enter", "space", "buttonA"})) close(selected_);
        if (isOneOf(event.name, {"escape", "back", "buttonB"})) close(std::nullopt);
    }
    return true;
}

bool Alert::takeAxis(const AxisEvent& event) {
    if (!isOpen()) return false;
    // The stick must pass 0.6 to count: -0.7 goes one button left, while 0.5 is taken but moves
    // nothing.
    if (event.type == "x" && std::abs(event.value) > 0.6) select(selected_ + (event.value > 0 ? 1 : -1));
    return true;
}

}  // namespace mirrowen
