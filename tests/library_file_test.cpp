// The DLL as a file: its export table, its headers and its resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "exports/families.h"
#include "support/library.h"

namespace korvex::test {
namespace {

using Table = Library::Table;

TEST(LibraryFile, ExportsTheListedNamesInByteOrderFromOrdinalOne) {
  std::vector<std::string> expected = {""};
  for (const auto& entry : exports::all_exports()) expected.push_back(entry.name());
  EXPECT_EQ(Library::get().names_by_ordinal(), expected);
  EXPECT_TRUE(std::ranges::is_sorted(expected));
}

TEST(LibraryFile, Has2328NamesOver248Families) {
  const std::vector<std::string>& names = Library::get().names_by_ordinal();
  EXPECT_EQ(exports::families().size(), 248);
  ASSERT_EQ(names.size(), 1 + 2328);
  EXPECT_EQ(std::vector(names.begin() + 1, names.begin() + 6),
            (std::vector<std::string>{"__korvex_acos1", "__korvex_acos16", "__korvex_acos16_native",
                                      "__korvex_acos1_native", "__korvex_acos2"}));
  EXPECT_EQ(names[2328], "__korvex_urem8");
}

TEST(LibraryFile, SharesJustTheEntryPointsItShould) {
  using Names = std::set<std::string>;
  std::map<uint32_t, Names> entry_points;
  for (const auto& entry : exports::all_exports()) {
    entry_points[Library::get().address_of(entry.name())].insert(entry.name());
  }
  EXPECT_EQ(entry_points.size(), 2288);
  std::set<Names> shared;
  for (const auto& [address, names] : entry_points) {
    if (names.size() > 1) shared.insert(names);
  }

  std::set<Names> expected;
  for (const char* width : {"1", "2", "4", "8", "16"}) {
    const auto name = [width](const std::string& family, const char* suffix = "") {
      return "__korvex_" + family + width + suffix;
    };
    for (const char* family : {"divf", "fma", "fmaf"})
      expected.insert(Names{name(family), name(family, "_rm")});
    expected.insert({name("sqrt"), name("sqrt", "_half"), name("sqrt", "_native")});
    expected.insert({name("cvti32tofprte"), name("cvti32tofprtn"), name("cvti32tofprtp"),
                     name("cvti32tofprtz")});
  }
  EXPECT_EQ(shared, expected);
}

TEST(LibraryFile, IsAHardenedWindowsDllThatImportsAndWritesNothing) {
  const Library& library = Library::get();
  const auto header_field = [&](int offset) {
    return library.read<uint16_t>(library.optional_header() + offset);
  };
  constexpr int large_address_aware_dll = 0x2020;
  constexpr int windows_subsystem = 2;
  constexpr int high_entropy_relocatable_no_execute_guarded = 0x4160;
  EXPECT_EQ(header_field(-2) & large_address_aware_dll, large_address_aware_dll);
  EXPECT_EQ(header_field(68), windows_subsystem);
  EXPECT_EQ(header_field(70), high_entropy_relocatable_no_execute_guarded);
  EXPECT_EQ(library.directory(Table::imports).size, 0);
  for (const auto& section : library.sections()) EXPECT_FALSE(section.writable) << section.name;
}

TEST(LibraryFile, MakesEveryExportAGuardTarget) {
  const Library& library = Library::get();
  const uint32_t configuration = library.directory(Table::load_configuration).address;
  const uint32_t table = library.relative(library.read<uint64_t>(configuration + 128));
  const auto count = library.read<uint64_t>(configuration + 136);
  const auto flags = library.read<uint32_t>(configuration + 144);
  constexpr uint32_t instrumented_with_table = 0x500;
  ASSERT_EQ(flags & instrumented_with_table, instrumented_with_table);

  const uint32_t stride = 4 + (flags >> 28);
  std::set<uint32_t> targets;
  for (uint32_t i = 0; i < count; ++i) targets.insert(library.read<uint32_t>(table + i * stride));
  for (const auto& entry : exports::all_exports()) {
    const uint32_t address = library.address_of(entry.name());
    EXPECT_TRUE(targets.contains(address) && address % 16 == 0) << entry.name();
  }
}

TEST(LibraryFile, HasItsVersionResource) {
  const Library& library = Library::get();
  const auto [start, size] = library.directory(Table::resources);
  std::u16string words;
  for (uint32_t at = start; at < start + size; at += 2) words += library.read<char16_t>(at);

  // The fixed part: its signature, the structure's version, 3.7.0.0, and then zeros alone.
  std::u16string fixed = {0x04bd, 0xfeef, 0, 1, 7, 3};
  fixed.resize(26);
  EXPECT_NE(words.find(fixed), std::u16string::npos);
  std::erase(words, u'\0');
  for (const char16_t* text :
       {u"040904E4", u"FileVersion3.7.0", u"InternalName__korvex.dll",
        u"OriginalFilename__korvex.dll", u"ProductName", u"ProductVersion"}) {
    EXPECT_NE(words.find(text), std::u16string::npos) << testing::PrintToString(text);
  }
}

// The entry point's bytes up to the first `ret`.
std::vector<uint8_t> code_of(const std::string& name) {
  std::vector<uint8_t> code;
  const uint32_t start = Library::get().address_of(name);
  while (code.empty() || code.back() != 0xc3) {
    code.push_back(Library::get().read<uint8_t>(start + code.size()));
  }
  return code;
}

TEST(LibraryFile, SpendsNothingOnTheFrameOfASimpleExport) {
  EXPECT_EQ(code_of("__korvex_floor4"),
            (std::vector<uint8_t>{0xc4, 0xe3, 0x7d, 0x09, 0xc0, 0x01, 0xc3}));  // vroundpd; ret
}

}  // namespace
}  // namespace korvex::test
