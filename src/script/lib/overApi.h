#pragma once

#include <optional>
#include <string>

#include "platform/display/Group.h"
#include "platform/display/Text.h"

/// Display objects on top of the platform's. Each is placed by the centre of its children.
namespace mirrowen::overApi {

class TextShadow final : public Group {
public:
    TextShadow(Platform& platform, const std::string& value, const std::string& font, double size);

    void setText(const std::string& value);
    /// The shadow stays black.
    void setFillColor(const Color& color) override { text.setFillColor(color); }

    Text& shadow;
    Text& text;
};

struct OnOffOptions {
    std::string imageOn;  ///< left out, the label is shown
    std::string imageOff;
    std::string labelOn = "On";
    std::string labelOff = "Off";
    double fontSize = 30;
    std::string font;
    Callback completeOn;
    Callback completeOff;
};

/// A toggle, on at first. Disabled, it still keeps taps from what lies beneath.
class OnOff final : public Group {
public:
    OnOff(Platform& platform, const OnOffOptions& options);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// Calls neither `completeOn` nor `completeOff`.
    void setOnOff(bool on);

    Node& onObj;
    Node& offObj;

private:
    bool enabled_ = true;
};

struct ButtonOptions {
    Node& image;
    Node& label;
    Callback onClick;
};

/// Takes over the caller's two objects, and sinks a little while it is held. Only sliding off it calls the
/// click off: a cancelled touch clicks too.
class PressButton final : public Group {
public:
    PressButton(Platform& platform, const ButtonOptions& options);

    void setEnabled(bool enabled) { enabled_ = enabled; }

private:
    void press(const Touch& event);
    void follow(const Touch& event);

    Callback onClick_;
    std::optional<Point> home_;  // where it lay at its first press
    bool enabled_ = true;
};

TextShadow& newTextShadow(Group& parent, const std::string& text, const std::string& font = "",
                          double size = Text::defaultSize);
OnOff& newOnOff(Group& parent, const OnOffOptions& options = {});
PressButton& newButton(Group& parent, const ButtonOptions& options);

}  // namespace mirrowen::overApi
