#pragma once

namespace mirrowen {

class Group;

/// Adds the simulator's memory read-out. It is transparent: raise its alpha to see it.
Group& addDiagnostics(Group& stage);

}  // namespace mirrowen
