#include "script/diagnostics.h"

#include <iomanip>
#include <sstream>

#include "config.h"
#include "platform/Platform.h"
#include "platform/display/Shapes.h"
#include "platform/display/Text.h"

namespace mirrowen {
namespace {

Text& addReadout(Group& overlay, double y) {
    auto& text = overlay.add<Text>("", 18);
    text.anchorX = 0;
    text.y = y;
    return text;
}

std::string decimal(std::size_t bytes, double unit) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(3) << static_cast<double>(bytes) / unit;
    return out.str();
}

}  // namespace

Group& addDiagnostics(Group& stage) {
    Group& overlay = stage.addGroup({.alpha = 0});
    auto& bar = overlay.add<Box>(Size{config::stageSize.width, 60});
    bar.moveTo(config::centre.x, 30);
    bar.setFillColor({1, 0, 0});
    Text& memory = addReadout(overlay, 15);
    Text& texture = addReadout(overlay, 40);

    stage.platform().frames.add(overlay, [&overlay, &memory, &texture] {
        if (overlay.isShown()) {  // measuring walks the heap: not for nobody to see
            memory.setText("MEMORY= " + decimal(memoryInUse(), 1024) + " KB");
            texture.setText("TEXTURE= " + decimal(overlay.platform().renderer.textureBytes(), 1048576));
        }
        return false;
    });
    return overlay;
}

}  // namespace mirrowen
