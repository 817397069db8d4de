// The built DLL, mapped into this process, so that the tests run the very bytes that are shipped.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace korvex::test {

class Library {
 public:
  struct Section {
    std::string name;
    uint32_t address;
    uint32_t size;
    bool writable;
  };

  struct Directory {
    uint32_t address;
    uint32_t size;
  };

  enum class Table : uint8_t {
    exports = 0,
    imports = 1,
    resources = 2,
    relocations = 5,
    load_configuration = 10,
  };

  // Maps the file on first use.
  static const Library& get();

  const void* entry_point(const std::string& name) const { return image_ + addresses_.at(name); }

  // For the tests of the file itself. Addresses are relative to the image's base.
  const std::vector<std::string>& names_by_ordinal() const { return names_; }
  uint32_t address_of(const std::string& name) const { return addresses_.at(name); }
  uint32_t relative(uint64_t pointer) const { return pointer - reinterpret_cast<uint64_t>(image_); }
  const std::vector<Section>& sections() const { return sections_; }
  uint32_t optional_header() const { return optional_header_; }
  Directory directory(Table table) const;

  template <class T>
  T read(uint32_t address) const {
    T value;
    std::memcpy(&value, image_ + address, sizeof value);
    return value;
  }

 private:
  explicit Library(const std::string& path);
  void relocate();
  void read_exports();

  char* image_;
  uint32_t optional_header_;
  std::vector<Section> sections_;
  std::vector<std::string> names_;
  std::map<std::string, uint32_t> addresses_;
};

}  // namespace korvex::test
