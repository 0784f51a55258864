#pragma once

#include "platform/display/Group.h"

namespace mirrowen {

/// The place of a web page. The layer cannot draw one, so it shows the address and hands it to the browser.
class WebView : public Group {
public:
    WebView(Platform& platform, Size size);

    void request(const std::string& url);

private:
    void addLine(const std::string& words, double size, const std::string& font, double down);

    Size size_;
    Group* page_;
};

}  // namespace mirrowen
