// A generated table: the rows of an array's initialiser, which a header beside it includes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "real.h"

namespace korvex::tools {

// A number as C++ writes it. Its type says how: hex floats, and hex for the unsigned integers.
struct Literal {
  Literal(float value);
  Literal(double value);
  Literal(long double value);
  Literal(uint8_t value) : Literal(uint64_t{value}) {}
  Literal(uint16_t value) : Literal(uint64_t{value}) {}
  Literal(uint32_t value) : Literal(uint64_t{value}) {}
  Literal(uint64_t value);
  Literal(int value) : text(std::to_string(value)) {}

  bool operator==(const Literal&) const = default;

  std::string text;
};

// The fields of a struct in order, or a single number for an array of numbers.
using Row = std::vector<Literal>;

struct Table {
  std::string name;  // of the file in the group's generated/, without ".inc"
  std::string rule;  // one line, for the file's head
  std::vector<Row> rows = {};

  // Pins a row to values known from elsewhere. Throws if the rule gives others.
  void expect_row(size_t index, const Row& known) const;

  std::string text() const;
};

// A group's file has one of these at namespace scope.
struct Group {
  using Maker = std::vector<Table> (*)();

  Group(const char* group_folder, Maker maker);
  static std::vector<Group>& all();

  std::string folder;
  Maker make_tables;
};

// Throws with the complaint unless the condition holds.
void require(bool condition, const std::string& complaint);

}  // namespace korvex::tools
