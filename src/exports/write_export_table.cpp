// Prints the linker's module-definition file. It runs on the host during the build.
#include <iostream>

#include "exports/families.h"

int main() {
  std::cout << "LIBRARY __korvex.dll\nEXPORTS\n";
  int ordinal = 0;
  for (const auto& entry : korvex::exports::all_exports()) {
    std::cout << "  " << entry.name();
    if (entry.entry_point() != entry.name()) std::cout << '=' << entry.entry_point();
    std::cout << " @" << ++ordinal << '\n';
  }
}
