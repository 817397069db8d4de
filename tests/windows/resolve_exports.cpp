// Shows that a Windows loader accepts the DLL, and finds every export by name and by ordinal.
#include <windows.h>

#include <cstdio>

#include "exports/families.h"

int main() {
  HMODULE library = LoadLibraryA("__korvex.dll");
  if (library == nullptr) {
    std::printf("__korvex.dll doesn't load: error %lu\n", GetLastError());
    return 1;
  }
  int ordinal = 0;
  int missing = 0;
  for (const auto& entry : korvex::exports::all_exports()) {
    const FARPROC address = GetProcAddress(library, entry.name().c_str());
    ++ordinal;
    if (address == nullptr || address != GetProcAddress(library, MAKEINTRESOURCEA(ordinal))) {
      std::printf("%s is not at ordinal %d\n", entry.name().c_str(), ordinal);
      ++missing;
    }
  }
  std::printf("%d of %d names resolve\n", ordinal - missing, ordinal);
  return missing == 0 && FreeLibrary(library) ? 0 : 1;
}
