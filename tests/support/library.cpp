/*
 * Loads a PE32+ DLL without the Windows loader: it reads the file, copies headers and sections to
 * their addresses in an anonymous mapping, applies the base relocations and indexes the exports by
 * name and by ordinal. Addresses in the tables are offsets from `image_`, so `read` serves for all
 * of them. The sections lose their write access last, because relocation writes into them.
 */
#include "support/library.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvex::test {
namespace {

// Offsets into the headers of a PE32+ file.
constexpr uint32_t signature_offset = 0x3c;
constexpr uint32_t file_header_size = 24;  // with the signature
// This offset and the next count from the signature, the later ones from the start of the optional
// header.
constexpr uint32_t section_count_offset = 6;
constexpr uint32_t optional_header_size_offset = 20;
constexpr uint32_t image_base_offset = 24;
constexpr uint32_t image_size_offset = 56;
constexpr uint32_t headers_size_offset = 60;
constexpr uint32_t directories_offset = 112;

// Filled byte for byte from the section table, so the fields must add up to the 40 bytes of an
// entry.
struct SectionHeader {
  std::array<char, 8> name;
  uint32_t size, address, file_size, file_offset;
  std::array<uint32_t, 3> unused;
  uint32_t characteristics;
};
constexpr uint32_t executable_section = 0x20000000;
constexpr uint32_t writable_section = 0x80000000;

struct ExportDirectory {
  std::array<uint32_t, 4> unused;
  uint32_t ordinal_base, address_count, name_count, addresses, names, name_ordinals;
};

}  // namespace

const Library& Library::get() {
  static const Library library(KORVEX_DLL);
  return library;
}

Library::Library(const std::string& path) {
  const std::ifstream stream(path, std::ios::binary);
  if (!stream) throw std::runtime_error(path + " is missing: build the \"windows\" preset first");
  std::string file = (std::ostringstream() << stream.rdbuf()).str();

  // `read` goes through `image_`, which must point into the file's bytes until the mapping exists,
  // as the mapping's size is itself a header field.
  image_ = file.data();  // the headers lie at the same offsets in the file and in the image
  const auto file_header = read<uint32_t>(signature_offset);
  optional_header_ = file_header + file_header_size;
  const auto headers_size = read<uint32_t>(optional_header_ + headers_size_offset);
  const auto image_size = read<uint32_t>(optional_header_ + image_size_offset);
  void* memory =
      mmap(nullptr, image_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no memory to map " + path);
  image_ = static_cast<char*>(memory);
  file.copy(image_, headers_size);

  std::vector<SectionHeader> headers(read<uint16_t>(file_header + section_count_offset));
  const uint32_t section_table =
      optional_header_ + read<uint16_t>(file_header + optional_header_size_offset);
  std::memcpy(headers.data(), image_ + section_table, headers.size() * sizeof(SectionHeader));
  for (const SectionHeader& header : headers) {
    // The file may pad a section or hold less than its size in memory. What isn't copied stays
    // zero from the anonymous mapping.
    file.copy(image_ + header.address, std::min(header.size, header.file_size), header.file_offset);
    sections_.push_back({std::string(header.name.begin(), std::ranges::find(header.name, '\0')),
                         header.address, header.size,
                         (header.characteristics & writable_section) != 0});
  }
  relocate();
  read_exports();

  // Nothing stays writable, so an export that kept state would crash its test.
  for (const SectionHeader& header : headers) {
    const int execute = (header.characteristics & executable_section) != 0 ? PROT_EXEC : 0;
    mprotect(image_ + header.address, header.size, PROT_READ | execute);
  }
}

Library::Directory Library::directory(Table table) const {
  return read<Directory>(optional_header_ + directories_offset +
                         static_cast<uint32_t>(table) * sizeof(Directory));
}

void Library::relocate() {
  constexpr int absolute_64_bits = 10;
  // Unsigned, so that the sum still comes out right when the image lies below its preferred base.
  const uint64_t shift =
      reinterpret_cast<uint64_t>(image_) - read<uint64_t>(optional_header_ + image_base_offset);
  const Directory table = directory(Table::relocations);
  for (uint32_t block = table.address; block < table.address + table.size;) {
    // A block opens with its page's address and its size, header included: two fields laid out
    // like a `Directory`.
    const auto [page, size] = read<Directory>(block);
    for (uint32_t at = block + sizeof(Directory); at < block + size; at += sizeof(uint16_t)) {
      const auto item = read<uint16_t>(at);
      // The top four bits are the kind, the low twelve the place in the page: on page 0x3000, item
      // 0xa018 is of kind 10 and moves the pointer at 0x3018.
      if (item >> 12 != absolute_64_bits) continue;
      const uint32_t address = page + (item & 0xfff);
      const uint64_t pointer = read<uint64_t>(address) + shift;
      std::memcpy(image_ + address, &pointer, sizeof pointer);
    }
    block += size;
  }
}

void Library::read_exports() {
  const auto table = read<ExportDirectory>(directory(Table::exports).address);
  // Ordinals index `names_` directly. Slots below the base, and those of exports without a name,
  // stay empty.
  names_.resize(table.ordinal_base + table.address_count);
  for (uint32_t i = 0; i < table.name_count; ++i) {
    const std::string name = image_ + read<uint32_t>(table.names + 4 * i);
    const auto index = read<uint16_t>(table.name_ordinals + 2 * i);
    // The index leaves out the ordinal base: with base 1, index 0 is ordinal 1 but the first entry
    // of the address table.
    names_.at(table.ordinal_base + index) = name;
    addresses_[name] = read<uint32_t>(table.addresses + 4 * index);
  }
}

}  // namespace korvex::test
