// Runs every main path and routine under AddressSanitizer and UBSan, with checked table indices.
#include <gtest/gtest.h>

#include <map>

#include "host/host_exports.h"
#include "support/inputs.h"

namespace korvex::test {
namespace {

std::map<std::string, HostExport>& host_exports() {
  static std::map<std::string, HostExport> functions;
  return functions;
}

TEST(Sanitizers, FindNothingInAnyFamily) {
  Random random;
  for (const Family& family : exports::families()) {
    // Random patterns seldom have a moderate size, which is where most table rows are read.
    const Inputs moderate = either_sign(log_uniform(0x1p-12, 0x1p12));
    for (std::vector<Arguments> lanes :
         {special_values(family), random_patterns(family, 20'000, random),
          moderate.draw(family, 20'000, random)}) {
      lanes.resize(lanes.size() + host_width);
      for (const Variant variant : family.variants) {
        const HostExport function =
            host_exports().at(family.name + std::string(exports::suffix(variant)));
        std::array<Results, host_width> results;
        for (size_t i = 0; i + host_width <= lanes.size(); i += host_width) {
          function(&lanes[i], results.data());
        }
      }
    }
  }
}

}  // namespace

bool register_host_export(const char* name, HostExport function) {
  return host_exports().emplace(name, function).second;
}

}  // namespace korvex::test
