#pragma once

#include <memory>

namespace mirrowen {

class Global;
class PresetControls;

/// The controller bootstrap: the focus layer on a TV, and nothing anywhere else.
std::unique_ptr<PresetControls> m_control(Global& global);

}  // namespace mirrowen
