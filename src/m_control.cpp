/*
 * On a TV, creates the focus layer and fills its table of controls with the presets found for the
 * simulator's keyboard, the remote and each attached device.
 */
#include "m_control.h"

#include "control/presetControls.h"
#include "script/global.h"

namespace mirrowen {

std::unique_ptr<PresetControls> m_control(Global& global) {
    if (!global.isTv()) return nullptr;
    Platform& platform = global.platform;
    auto layer = std::make_unique<PresetControls>(global);

    auto& controls = layer->variables.controls;
    const auto enter = [&controls](const std::string& key, const PresetPtr& preset) {
        if (preset) {
            controls[key] = {preset->name, preset};
        } else {
            // A missing preset removes the key instead of storing a null, so an entry made here
            // can be dereferenced without a test.
            controls.erase(key);
        }
    };
    if (platform.system.isSimulator()) enter("Keyboard", layer->presetForKeyboard());
    enter(PresetTable::remoteKey, layer->presetFortvOS());
    for (const InputDevice& device : platform.input.devices) {
        // Devices that share a descriptor share one entry, and the last one decides it.
        enter(device.descriptor, layer->presetForDevice(device));
        platform.console.log("Input device: " + device.displayName + ", " + device.productName + ", " +
                             device.descriptor + ", " + device.type + ", " + device.driver + ", " +
                             device.mfiProfile);
    }
    platform.console.log("Devices with controls: " + std::to_string(controls.size()));
    return layer;
}

}  // namespace mirrowen
