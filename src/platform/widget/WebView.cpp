/*
 * Asks the host to open an address, and shows that address on a card under a heading that tells
 * whether it was opened. The lines have a group of their own, so that a new request can clear them
 * without removing the card.
 */
#include "platform/widget/WebView.h"

#include "platform/Platform.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"

namespace mirrowen {

WebView::WebView(Platform& platform, Size size) : Group(platform), size_(size) {
    add<Box>(size, 12);
    page_ = &addGroup();
}

void WebView::request(const std::string& url) {
    const bool opened = platform().host.openUrl(url);
    page_->removeChildren();
    addLine(opened ? "This page opens in your browser:" : "Please open this page in a browser:", 28, "Bold",
            -26);
    addLine(url, 20, "", 22);
}

void WebView::addLine(const std::string& words, double size, const std::string& font, double down) {
    auto& text = page_->add<Text>(words, size, font);
    text.y = down;
    text.fitWidth(size_.width - 40);
    text.setFillColor(Color::grey(0.2));
}

}  // namespace mirrowen
