/*
 * On iOS, puts an overlay on the stage that names three numbers in words and waits for their
 * buttons to be tapped in that order. drawCode sets a task, `enter` compares the taps with it, and
 * `close` takes the overlay down and then runs the callback for the outcome. A wrong attempt only
 * brings a new task.
 */
#include "module/mParentalGates/mParentalGates.h"

#include "platform/Platform.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"
#include "platform/widget/Button.h"

namespace mirrowen::mParentalGates {
namespace {

constexpr std::array words{"One", "Two", "Three", "Four", "Five", "Six"};
constexpr int codeLength = 3;
constexpr double overlayScale = 0.5;

std::string picture(const std::string& name) {
    return "module/mParentalGates/" + name + ".png";
}

/// The overlay's own plane is twice the size of the stage.
Placement onStageAt(double x, double y) {
    // Stage point (400, 240) becomes (800, 480) here, which the group's scale of 0.5 brings back
    // to (400, 240).
    return {x / overlayScale, y / overlayScale};
}

/// Three numbers, written as words, to be tapped in that order: easy for whoever can read.
class Gate final : public Group {
public:
    Gate(Platform& platform, Callback onSuccess, Callback onCancel)
        : Group(platform), onSuccess_(std::move(onSuccess)) {
        setScale(overlayScale);
        swallowTouches();
        addImage(picture("bg"), onStageAt(400, 240));
        for (int number = 1; number <= std::ssize(words); ++number) addNumber(number);
        addImage(picture("text"), onStageAt(147.5, 200));
        viewCode_ = &add<Text>("", 40);
        viewCode_->place(onStageAt(147.5, 255));

        auto& btBack = add<Button>(picture("back"));
        btBack.place(onStageAt(50, 400));
        btBack.onRelease = [this, onCancel = std::move(onCancel)] { close(onCancel); };
        drawCode();
    }

private:
    void addNumber(int number) {
        auto& button = add<Button>(picture(std::to_string(number)));
        // Two rows of three: number 3 stands at x = 400 + 150 * 2 = 700 in the upper row, and
        // number 4 at x = 400 in the lower.
        button.place(onStageAt(400 + 150 * ((number - 1) % 3), number <= 3 ? 166 : 320.5));
        button.onRelease = [this, &button, number] {
            if (closing_) return;
            button.isVisible = false;
            enter(number);
        };
        btNumber_.push_back(&button);
    }

    void drawCode() {
        code_ = platform().random.sample<int>({1, 2, 3, 4, 5, 6}, codeLength);
        value_.clear();
        std::string text;
        // The code 3, 1, 5 reads "Three, One, Five"; `words` counts from 0, hence the - 1.
        for (const int number : code_) text += std::string(text.empty() ? "" : ", ") + words[number - 1];
        viewCode_->setText(text);
        for (Button* button : btNumber_) button->isVisible = true;
    }

    void enter(int number) {
        value_.push_back(number);
        if (value_ == code_) {
            platform().console.log("---=== ACTIVE PARENTAL GATES ===---");
            close(onSuccess_);
        } else if (value_.size() == code_.size()) {
            // A mistake shows only once the attempt is full. With the code 3, 1, 5, the taps 1 and
            // 3 pass without a reaction, and the third tap draws a new code.
            drawCode();
        }
    }

    void close(const Callback& then) {
        // Only the first call gets through, so a tap during the short wait below cannot start a
        // second outcome.
        if (std::exchange(closing_, true)) return;
        // The wait lets the button's handler return before the overlay is removed. The lambda
        // holds its own copy of `then`, which runs after the removal and may be empty.
        platform().timers.after(*this, 1ms, [this, then] {
            remove();
            if (then) then();
        });
    }

    Callback onSuccess_;
    std::vector<Button*> btNumber_;
    Text* viewCode_;
    std::vector<int> code_;
    std::vector<int> value_;  // tapped so far in this attempt
    bool closing_ = false;
};

}  // namespace

Group* createParentalGates(Platform& platform, Callback onSuccess, Callback onCancel) {
    if (platform.system.platform != "ios") {
        if (onSuccess) onSuccess();
        return nullptr;
    }
    platform.input.cancelTouches();  // a finger that holds a button would still act beneath the gate
    return &platform.stage.add<Gate>(std::move(onSuccess), std::move(onCancel));
}

}  // namespace mirrowen::mParentalGates
