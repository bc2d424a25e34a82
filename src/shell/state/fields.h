#pragma once
// Every field of the state by its bare name (`mapx`, `sn7`, `choicegoto3x2`), for the driver and tests. The
// table behind it is generated from the state's headers at build time, so it never falls behind them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/state/state.h"

namespace qm::state {

// Codes as numbers, truth as 0 or 1, text bare. None for a name the state does not have.
std::optional<std::string> readField(const State& s, std::string_view name);
// False when the name is unknown or the value does not fit the field.
bool writeField(State& s, std::string_view name, std::string_view value);
std::vector<std::string> fieldNames();

}  // namespace qm::state
