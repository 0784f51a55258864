#pragma once

#include "platform/Platform.h"
#include "platform/display/Image.h"
#include "script/Tables.h"
#include "script/Visit.h"

namespace mirrowen {

class Global;

/// A hand that can wiggle anywhere on the stage.
class HintHand : public Image {
public:
    HintHand(Platform& platform, Global& global);

    void leftright() { wiggle(90, &Node::x); }
    void downup() { wiggle(0, &Node::y); }
    void stop();

private:
    void wiggle(double turn, double Node::*axis);

    Global& global_;
};

/// What screens, journeys and mini-games share for the whole run.
class Global : public Tables {
public:
    explicit Global(Platform& platform);

    Platform& platform;

    std::string page = "script.menu";
    std::optional<Journey> view;

    /// The input lock: while it is true, mini-games ignore taps and the focus layer ignores keys.
    bool isTouch = false;

    /// Mini-games solved by the child since the last reward map, and how many bring the next.
    int countComplete = 0;
    int cWin = 9;

    /// The running mini-game's: empty in the menus.
    Handle<Visit> visit;
    Callback autoPlay;

    /// On a TV box the child has a remote or a game controller, and no touch screen.
    bool isTv() const { return platform.system.platform == "tvos"; }
    /// The scene of the menu that this device uses.
    std::string menuScene() const { return isTv() ? "script.menu_tv" : page; }

    bool isMusic = false;
    bool _isKidmode = true;

    /// A picture at this scale keeps its shape on the stretched stage.
    double dxScale = 1;
    double dyScale = 1;
    /// Multiplies the object's scale by those two (scale object, so spelt).
    void ScalseObj(Node& obj) const { obj.setScale(obj.xScale * dxScale, obj.yScale * dyScale); }

    // Sounds.

    std::string audiopath = "audio/common/";
    std::string audioFileType = ".mp3";
    /// By name alone: "orange" is the fruit or the colour, whichever was loaded last.
    std::map<std::string, Sound> audio;
    Playback channelMenu;

    /// `name` has the folder in front, and no file type.
    Sound openSound(const std::string& name) const;
    /// Also keeps it in `audio`.
    Sound loadSound(const std::string& folder, const std::string& name);
    void loadMenuMusic() { audio["menuAudio"] = openSound("menu"); }
    Playback playMenuMusic() { return platform.audio.play(audio["menuAudio"], {.loop = true}); }

    // The timer registry: delays that must not outlive their screen.

    std::vector<TimerHandle> timerId;

    TimerHandle after(const Owner& owner, Ms delay, Callback action);
    TimerHandle every(const Owner& owner, Ms interval, Timers::Tick action, int times = Timers::forever);
    void removeTimer();
    void pauseTimer() const;
    void resumeTimer() const;

    HintHand& hand;
    std::optional<TimerHandle> timerHand;

    // Content pools of journey 1,
    Pool play1_1 = pool(number);
    Pool play1_2 = pool(fruit);
    Pool play1_3 = pool(animal);
    Pool play1_7 = pool(spell);
    Pool play1_9 = pool(twoCaseLetters);
    Pool play21_1 = pool(alphabet);
    Pool play21_2 = pool(number);
    Pool play22_1 = pool(fruit);
    Pool play22_2 = pool(animal);
    // of journey 2,
    Pool play2_1 = pool(number);
    Pool play2_3 = pool(number);
    Pool play2_4 = pool(alphabet);
    Pool play2_5 = pool({number.begin() + 1, number.end() - 1});  // 0 and 10 are not traced
    Pool play2_6 = pool(alphabet);
    Pool play2_11 = pool(twoCaseLetters);
    Pool play2_14 = pool(spell);
    // and of journey 3.
    Pool play1 = pool(alphabet);
    Pool play2 = pool(number);
    Pool play3 = pool(fruit);
    Pool play4 = pool(animal);
    Pool play5 = pool(shape);
    Pool play6 = pool(colorNames());
    Pool play10 = pool(alphabet);
    Pool play14 = pool(alphabet);
    Pool play15 = pool(number);

private:
    Pool pool(Names source) const { return {std::move(source), platform.random}; }
};

/// How a scene's table row names its pool: `&Global::play1_1`.
using PoolName = Pool Global::*;

}  // namespace mirrowen
