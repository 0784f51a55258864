/*
 * Turns lines of text into calls on a `Harness` and answers each with one JSON object.
 * `runPlaytest` hands every line that isn't blank to `follow`, which takes it apart through
 * `Words` and acts on it; `addState` then adds the clock, the scene and the events gathered since
 * the last answer. Bad input travels as `BadCommand`: in the command loop it becomes the answer's
 * "error" and the session goes on, while for the tool's own options it is rethrown as
 * `StartError`.
 */
#include "playtest/Playtest.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/system/Json.h"

namespace mirrowen {
namespace {

struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The whole word must be the number: for "12px" `from_chars` stops at the "p", short of the end,
// and the word is refused.
template <class Number>
Number parseNumber(const std::string& word, Number low, Number high) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The range test is a negated "within", not "below or above", because `from_chars` reads "nan"
    // as a double and NaN fails every comparison.
    if (error != std::errc() || end != word.data() + word.size() || !(value >= low && value <= high)) {
        throw BadCommand("\"" + word + "\" is not a number that fits here");
    }
    return value;
}

/// The words of one command. All are read, and `end` called, before anything is done.
class Words {
public:
    explicit Words(const std::string& line) : in_(line) {}

    bool atEnd() { return (in_ >> std::ws).eof(); }

    std::string word() {
        std::string next;
        if (!(in_ >> next)) throw BadCommand("a word is missing");
        return next;
    }

    std::string rest() {
        std::string text;
        std::getline(in_ >> std::ws, text);
        // If nothing but blanks is left, `find_last_not_of` gives `npos`, and adding 1 wraps it to
        // 0, so the result is empty. Dropping "\r" lets input with CRLF line ends work.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    // Braces evaluate from left to right, so the first word is x. The arguments of a plain
    // function call would have no such order.
    Point point() { return {parseNumber(word(), -1e6, 1e6), parseNumber(word(), -1e6, 1e6)}; }

    void end() {
        if (!atEnd()) throw BadCommand("too many words: " + rest());
    }

private:
    std::istringstream in_;
};

TouchPhase phaseNamed(const std::string& name) {
    if (name == "began") return TouchPhase::began;
    if (name == "moved") return TouchPhase::moved;
    if (name == "ended") return TouchPhase::ended;
    if (name == "cancelled") return TouchPhase::cancelled;
    throw BadCommand("there is no touch phase " + name);
}

/// To a thousandth, and without a fraction where it has none.
Json tidy(double value) {
    // 12.3456 becomes 12346 thousandths and is written as 12.346; 3.0004 becomes 3000 and is
    // written as the integer 3.
    const long long thousandths = std::llround(value * 1000);
    return thousandths % 1000 == 0 ? Json(thousandths / 1000) : Json(static_cast<double>(thousandths) / 1000);
}

Json toJson(const Rect& rect) {
    return {tidy(rect.left), tidy(rect.top), tidy(rect.right), tidy(rect.bottom)};
}

void look(Harness& harness, Json& answer) {
    answer["objects"] = Json::array();
    for (const Harness::Object& object : harness.objects()) {
        answer["objects"].push_back({{object.isText ? "text" : "image", object.name},
                                     {"bounds", toJson(object.bounds)},
                                     {"alpha", tidy(object.alpha)},
                                     {"tappable", object.tappable}});
    }
    const std::optional<Rect> focus = harness.focus();
    // Without a focus the key is still there, with null as its value.
    answer["focus"] = focus ? toJson(*focus) : Json();
    const Platform& platform = harness.platform;
    answer["live"] = {{"objects", platform.root.descendants()},
                      {"tweens", platform.tweens.count()},
                      {"timers", platform.timers.count()},
                      {"textureBytes", platform.renderer.textureBytes()}};
}

void follow(Harness& harness, Words words, Json& answer) {
    const std::string command = words.word();
    if (command == "wait") {
        const Ms time(parseNumber(words.word(), 0.0, 1e10));
        words.end();
        harness.wait(time);
    } else if (command == "enter") {
        const std::string scene = words.rest();
        // Whether the scene exists shows only in the result of `enter`, so this error comes after
        // the call, unlike those for malformed words.
        if (!harness.enter(scene)) throw BadCommand("there is no scene " + scene);
    } else if (command == "tap") {
        const Point at = words.point();
        words.end();
        harness.tap(at);
    } else if (command == "touch") {
        const TouchPhase phase = phaseNamed(words.word());
        const Point at = words.point();
        // The finger may be left out and is then 0, so "touch began 10 20" and "touch began 10 20
        // 0" do the same.
        const int finger = words.atEnd() ? 0 : parseNumber(words.word(), 0, 1'000'000);
        words.end();
        harness.platform.input.touch(phase, at, finger);
    } else if (command == "key") {
        // Read in a statement of its own, since the order in which a call's arguments are
        // evaluated is unspecified. The rest of the line is the device, blanks included: "key
        // buttonA Gamepad 1" gives "buttonA" and "Gamepad 1", and "key w" gives an empty device.
        const std::string name = words.word();
        harness.key(name, words.rest());
    } else if (command == "axis") {
        const std::string type = words.word();
        const double value = parseNumber(words.word(), -1.0, 1.0);
        harness.axis(type, value, words.rest());
    } else if (command == "look") {
        words.end();
        look(harness, answer);
    } else if (command == "shot") {
        const std::string file = words.rest();
        if (file.empty() || !harness.shot(file)) throw BadCommand("cannot write \"" + file + "\"");
    } else {
        throw BadCommand("there is no command " + command);
    }
}

void addState(Harness& harness, Json& answer) {
    answer["t"] = std::llround(harness.now().count());
    answer["scene"] = harness.scene();
    answer["locked"] = harness.game.global.isTouch;
    answer["countComplete"] = harness.game.global.countComplete;
    answer["events"] = Json::array();
    // `exchange` empties the harness's list while taking it, so each event is reported once.
    // Events also go out with an answer that holds an error.
    for (const Harness::Event& event : std::exchange(harness.events, {})) {
        // The kind of event is itself the key: a "scene" event at 1200 ms gives {"t": 1200,
        // "scene": its text}. An "exit" carries true instead of text.
        answer["events"].push_back({{"t", std::llround(event.t.count())},
                                    {event.what, event.what == "exit" ? Json(true) : Json(event.text)}});
    }
}

void setOption(HarnessOptions& options, const std::string& name, const std::string& value) {
    if (name == "--seed") {
        // The type is spelled out because 0 and UINT64_MAX differ in type, and it could not be
        // deduced from them.
        options.seed = parseNumber<std::uint64_t>(value, 0, UINT64_MAX);
    } else if (name == "--clip-ms") {
        options.clip = Ms(parseNumber(value, 0.0, 1e6));
    } else if (name == "--frame-ms") {
        options.frame = Ms(parseNumber(value, 0.01, 1e6));
    } else if (name == "--size") {
        // "800x600" splits into "800" and "600". Without an "x" the second part is empty, which
        // `parseNumber` refuses.
        const std::size_t cross = value.find('x');
        const auto pixels = [](const std::string& digits) { return 1.0 * parseNumber(digits, 1, 8192); };
        options.screen = {pixels(value.substr(0, cross)),
                          pixels(cross == std::string::npos ? "" : value.substr(cross + 1))};
    } else if (name == "--server") {
        options.server = value;
    } else {
        throw BadCommand("there is no such option");
    }
}

}  // namespace

HarnessOptions parsePlaytestOptions(const std::vector<std::string>& arguments, const SystemInfo& system) {
    HarnessOptions options{.system = system};
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        try {
            // Arguments go in pairs of name and value. A name at the very end gets an empty value,
            // which the numeric options refuse and --server accepts. If an option is repeated, the
            // last one wins.
            setOption(options, arguments[i], i + 1 < arguments.size() ? arguments[i + 1] : "");
        } catch (const BadCommand& fault) {
            throw StartError(
                arguments[i] + ": " + fault.what() +
                " (the options are --seed N, --clip-ms N, --frame-ms N, --size WxH and --server URL)");
        }
    }
    return options;
}

void runPlaytest(Harness& harness, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        // Blank lines get no answer, so a caller that pairs answers with lines must not count
        // them.
        if (Words(line).atEnd()) continue;
        Json answer = Json::object();
        try {
            follow(harness, Words(line), answer);
        } catch (const BadCommand& fault) {
            answer["error"] = fault.what();
        }
        addState(harness, answer);
        // Flushed each time, so that a program on the other end of a pipe can read this answer
        // before it sends its next command.
        answers << encodeJson(answer) << '\n' << std::flush;
    }
}

}  // namespace mirrowen
