#include "m_control.h"

#include "control/presetControls.h"
#include "script/global.h"

namespace mirrowen {

std::unique_ptr<PresetControls> m_control(Global& global) {
    return global.isTv() ? std::make_unique<PresetControls>() : nullptr;
}

}  // namespace mirrowen
