/*
 * Walks one device through a table of actions, top row first, and stores the input it sends for
 * each in that device's record. willShow takes the device from presetControls.variables and resets
 * the rows. onKey and onAxis then feed assign, which after a short pause moves current_ on through
 * waitFor. Once current_ has passed the last row, one more input leaves for the menu. The record
 * is edited in place, so before_ holds a copy for undoing a visit that was cut short.
 */
#include "control/setupControls.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "control/buttonHints.h"
#include "platform/system/Json.h"

namespace mirrowen {
namespace {

constexpr Color red{0.8, 0.2, 0.2};
constexpr Color assigned = Color::grey(0.4);
constexpr Color waiting = Color::grey(0.2);
constexpr Color panel = Color::rgb(0x231c3d);
constexpr Color paper = Color::rgb(0xfff9ec);

constexpr Size headingSize{400, 60};
constexpr Size labelSize{146, 48};
constexpr Size valueSize{250, 48};
constexpr double padding = 10;

Box& addBox(Group& group, Size size, Point centre, const Color& color) {
    auto& box = group.add<Box>(size, 8);
    box.moveTo(centre.x, centre.y);
    box.setFillColor(color);
    return box;
}

Text& addText(Group& group, Point at, double anchorX = 0.5) {
    auto& text = group.add<Text>("");
    text.moveTo(at.x, at.y);
    text.anchorX = anchorX;
    return text;
}

Text& addBanner(Group& group, Size size, Point centre, const Color& color) {
    addBox(group, size, centre, color);
    return addText(group, centre);
}

/// Some devices have very long names.
void fit(Text& text, const std::string& words, Size box) {
    text.setText(words);
    // Padding comes off both sides, so the 250 wide value box leaves 230 for the words.
    text.fitWidth(box.width - 2 * padding);
}

Json toJson(const SceneVariables& variables) {
    Json all = Json::object();
    for (const auto& [key, device] : variables.controls) {
        all[key]["name"] = device.preset->name;
        for (const auto& [action, binding] : device.preset->bindings) all[key][nameOf(action)] = binding;
    }
    return all;
}

}  // namespace

SetupControls::SetupControls(Game& game)
    : ControllerScreen(game),
      table_(view.addGroup(config::centred)),
      heading_(addBanner(table_, headingSize, {200, 32}, panel)),
      message_(addBanner(table_, {400, 48}, {200, 454}, paper)) {
    // The actions are asked for in this order, since current_ counts through rows_.
    addRow(Action::left, "Move left");
    addRow(Action::right, "Move right");
    addRow(Action::up, "Move up");
    addRow(Action::down, "Move down");
    addRow(Action::fire, "Select");
    addRow(Action::start, "Menu");
    addRow(Action::play, "Play voice");
    message_.setFillColor(red);
    table_.centreOnChildren();
}

void SetupControls::addRow(Action action, const std::string& label) {
    // rows_ has not grown yet, so the first row lands at 38 + 52 = 90 and the seventh at 38 + 364
    // = 402, above the message at 454.
    const double y = 38 + 52.0 * static_cast<double>(rows_.size() + 1);
    const Box& labelBox = addBox(table_, labelSize, {73, y}, panel);
    fit(addText(table_, {labelBox.x + 60, y}, 1), label, labelSize);
    Box& rect = addBox(table_, valueSize, {150 + valueSize.width / 2, y}, waiting);
    rows_.push_back({action, rect, addText(table_, {150 + padding, y}, 0)});
}

void SetupControls::willShow() {
    ControllerScreen::willShow();
    SceneVariables& variables = presetControls.variables;
    // The lines below rely on chooseDevice to fill userDevice and to leave a record under its key:
    // the dereference needs the first, and at() throws without the second.
    if (!variables.userDevice) presetControls.chooseDevice(std::nullopt);
    user_ = *variables.userDevice;
    record_ = variables.controls.at(user_.key).preset;
    before_ = *record_;

    fit(heading_, record_->name, headingSize);
    message_.setText("");
    for (const Row& row : rows_) {
        row.rect.setFillColor(waiting);
        fit(row.value, record_->bindingOf(row.action), valueSize);
    }
    waitFor(0);
}

void SetupControls::didShow() {
    ControllerScreen::didShow();
    watch_ = platform.frames.add(*this, [this] {
        leaveIfUnplugged();
        return false;
    });
}

void SetupControls::willHide() {
    ControllerScreen::willHide();
    watch_.cancel();
    // A pause left running would still move current_ on after the screen has gone.
    pause_.cancel();
    presetControls.variables.userDevice.reset();
}

void SetupControls::onKey(const KeyEvent& event) {
    if (event.phase != KeyPhase::up) return;
    // This test comes before isUser, so a key on any device may finish the visit, while a stick
    // must belong to the user's device even then.
    if (isDone()) {
        platform.console.log(encodeJson(toJson(presetControls.variables)));
        leave();
    } else if (isUser(event.device)) {
        assign(event.name);
    }
}

void SetupControls::onAxis(const AxisEvent& event) {
    // The larger limit wins, so a coarse stick has to be pushed beyond its own accuracy. A push of
    // exactly this much counts.
    const double far = std::max(event.accuracy.value_or(0), stickThreshold);
    if (!isUser(event.device) || std::abs(event.value) < far) return;
    if (isDone()) {
        leave();
    } else {
        assign(directionOf(event));
    }
}

void SetupControls::waitFor(std::size_t row) {
    current_ = row;
    if (!isDone()) rows_[row].rect.setFillColor(red);
}

void SetupControls::assign(const std::string& input) {
    // Input is dropped for 300 ms after each assignment. Otherwise a stick still held over would
    // be tried for the next row and refused.
    if (pause_.isActive()) return;
    const auto holdsIt = [this, &input](const Row& row) { return record_->binds(row.action, input); };
    // With current_ at 2, rows 0 and 1 are searched. Later rows may still hold the same input from
    // an earlier visit, and that is no conflict because this visit will overwrite them.
    if (std::ranges::any_of(std::span(rows_).first(current_), holdsIt)) return refuse();

    const Row& row = rows_[current_];
    record_->bindings[row.action] = input;
    row.rect.setFillColor(assigned);
    fit(row.value, input + buttonHint(heading_.text(), input), valueSize);
    pause_ = platform.timers.after(*this, 300ms, [this] { waitFor(current_ + 1); });
}

void SetupControls::refuse() {
    // A second refusal during the fade starts the message afresh. The old animation has to stop
    // first, or it would go on lowering alpha.
    message_.stopAnimations();
    message_.setText("control already selected");
    message_.alpha = 1;
    message_.animate({.alpha = 0, .time = 280ms, .delay = 1500ms, .easing = Easing::outQuad});
}

/// No other device could finish the rows, and a record that is half assigned would be of no use.
void SetupControls::leaveIfUnplugged() {
    const bool isPluggedIn = std::ranges::count(platform.input.devices, user_.key, &InputDevice::descriptor);
    // Absence counts against a device only if it was plugged in before. Without that test, one
    // that is never in the list would be sent away on the first frame.
    if (isPluggedIn || !user_.wasPluggedIn) return;
    if (!isDone()) *record_ = before_;
    // Undoing a first visit leaves the record without bindings. Its entry goes too, so that the
    // device counts as having no preset.
    if (record_->bindings.empty()) presetControls.variables.controls.erase(user_.key);
    leave();
}

void SetupControls::leave() {
    platform.scenes.gotoScene("script.menu_tv", Effect::slideUp, setupSlideTime);
}

}  // namespace mirrowen
