// The families as compiled for the host.
#pragma once

#include "support/values.h"

namespace korvex::test {

constexpr int host_width = 4;

using HostExport = void (*)(const Arguments* lanes, Results* results);

// The name is a family's with the variant's suffix.
bool register_host_export(const char* name, HostExport function);

}  // namespace korvex::test
