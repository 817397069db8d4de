// generate_tables --write|--check SOURCE_FOLDER [GROUP]
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "table.h"

namespace korvex::tools {
namespace {

// A file that can't be opened yields an empty string, so `generate` takes a missing file for one
// that is out of date.
std::string contents(const std::filesystem::path& path) {
  return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

void generate(const Group& group, const std::filesystem::path& sources, bool write) {
  const auto folder = sources / group.folder / "generated";
  for (const Table& table : group.make_tables()) {
    const auto path = folder / (table.name + ".inc");
    // A file that already matches is not rewritten, so its timestamp stays as it is.
    if (contents(path) == table.text()) continue;
    require(write, path.string() + " is out of date: run scripts/tables");
    std::filesystem::create_directories(folder);
    // Output is buffered, so a failed write may show only on flushing. Without the flush, the
    // stream's destructor would drop the error.
    require((std::ofstream(path) << table.text()).flush().good(), "can't write " + path.string());
    std::cout << "wrote " << path.string() << '\n';
  }
}

void run(const std::vector<std::string>& arguments) {
  require(arguments.size() >= 2 && (arguments[0] == "--write" || arguments[0] == "--check"),
          "usage: generate_tables --write|--check SOURCE_FOLDER [GROUP]");
  // This has to come before `generate`, because a `Real` takes its precision from the default at
  // the time it is made.
  Real::set_default_prec(working_precision);
  bool found = arguments.size() == 2;
  for (const Group& group : Group::all()) {
    if (arguments.size() > 2 && arguments[2] != group.folder) continue;
    generate(group, arguments[1], arguments[0] == "--write");
    found = true;
  }
  require(found, "no group " + arguments.back() + " has tables");
}

}  // namespace
}  // namespace korvex::tools

int main(int argc, char** argv) {
  try {
    korvex::tools::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
