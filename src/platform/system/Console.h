#pragma once

#include <set>
#include <string>

#include "platform/system/Host.h"

namespace mirrowen {

class Console {
public:
    explicit Console(Host& host) : host_(host) {}

    void log(const std::string& line) { host_.report(Happening::log, line); }
    void note(Happening what, const std::string& text) { host_.report(what, text); }

    /// A resource did not load. That costs one line, however often it is asked for.
    void missing(const std::string& path) {
        note(Happening::missing, path);
        if (missing_.insert(path).second) log("Cannot load " + path);
    }

private:
    Host& host_;
    std::set<std::string> missing_;
};

}  // namespace mirrowen
