#pragma once

#include <string>

namespace mirrowen {

class Global;

/// Host screens for the two modules that the game itself never loads: "module.mMoreApps.readme", whose loader
/// asks `server`, and "module.mSocial.classSocial".
void defineShowcases(Global& global, const std::string& server);

}  // namespace mirrowen
