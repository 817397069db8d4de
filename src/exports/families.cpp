/*
 * Builds two lists, each on its first use, and hands out references to them. `add` reads argument
 * and result types off a function type and makes one family per name, once for each precision.
 * `all_exports` then crosses every family with its variants and the widths, and sorts by name. An
 * Export keeps only a pointer to its family and works out its names on demand, so the family list
 * must not change once built.
 */
#include "exports/families.h"

#include <algorithm>
#include <map>

#include "frame/format.h"
#include "frame/prototype.h"

namespace korvex::exports {
namespace {

using enum Variant;
using Names = std::initializer_list<std::string_view>;

template <class... Ts>
std::vector<Type> types(TypeList<Ts...> /*list*/) {
  return {type_of<Ts>...};
}

// Adds families of one prototype, each with the default variant and the ones given. Their names end
// in "f" if T is `float`.
template <class T, class Function>
void add(std::vector<Family>& list, Names functions, std::vector<Variant> variants = {}) {
  using P = Prototype<Function>;
  // This is the function's own copy, so {half, native} becomes {standard, half, native}. A caller
  // that listed standard too would get every default name twice.
  variants.insert(variants.begin(), standard);
  for (const std::string_view function : functions) {
    list.push_back({family_name<T>(function), types(typename P::Arguments()),
                    types(typename P::Results()), P::second_by_pointer, variants});
  }
}

template <class T>
void add_math_functions(std::vector<Family>& list) {
  // elementwise/
  add<T, T(T)>(list, {"ceil", "floor", "trunc", "rint", "nearbyint", "round", "fabs", "logb"});
  add<T, T(T, T)>(list, {"copysign", "fdim", "fmax", "fmin", "maxmag", "minmag"});
  add<T, T(T, T)>(list, {"fmod", "remainder", "nextafter"});
  add<T, T(T, T, T)>(list, {"fma"}, {rm});
  add<T, T(Bits<T>)>(list, {"nan"});
  add<T, T(T, int32_t)>(list, {"ldexp"});
  add<T, int32_t(T)>(list, {"ilogb"});
  add<T, T(T, int32_t*)>(list, {"frexp"});
  add<T, T(T, T, int32_t*)>(list, {"remquo"});
  add<T, T(T, T*)>(list, {"modf", "fract"});

  // exp/
  add<T, T(T)>(list, {"exp", "exp2", "exp10"}, {half, native, rm});
  add<T, T(T)>(list, {"expm1"}, {native});

  // log/
  add<T, T(T)>(list, {"log", "log2"}, {half, native, rm});
  add<T, T(T)>(list, {"log10"}, {half, native});
  add<T, T(T)>(list, {"log1p"}, {native});

  // pow/
  add<T, T(T, T)>(list, {"pow"}, {native, rm});
  add<T, T(T, T)>(list, {"powr"}, {half, native});
  add<T, T(T, int32_t)>(list, {"pown", "rootn"}, {native});

  // algebraic/
  add<T, T(T, T)>(list, {"div"}, {half, native, rm});
  add<T, T(T)>(list, {"inv"}, {half, native, rm});
  add<T, T(T)>(list, {"sqrt", "rsqrt"}, {half, native});
  add<T, T(T, T)>(list, {"hypot"}, {native});
  add<T, T(T)>(list, {"cbrt", "rcbrt"}, {native});

  // trig/
  add<T, T(T)>(list, {"sin", "cos"}, {half, native, rm});
  add<T, T(T)>(list, {"sinpi", "cospi"}, {native});

  // tan/
  add<T, T(T)>(list, {"tan"}, {half, native, rm});
  add<T, T(T)>(list, {"tanpi"}, {native});

  // sincos/
  add<T, T(T, T*)>(list, {"sincos"}, {native, rm});
  add<T, std::pair<T, T>(T)>(list, {"sincosreg"}, {native});

  // invtrig/
  add<T, T(T)>(list, {"acos", "acospi", "asin", "asinpi", "atan", "atanpi"}, {native});
  add<T, T(T, T)>(list, {"atan2", "atan2pi"}, {native});

  // hyperbolic/
  add<T, T(T)>(list, {"cosh", "sinh", "tanh", "acosh", "asinh", "atanh"}, {native});

  // special/
  add<T, T(T)>(list, {"erf", "erfc"}, {native});
  add<T, T(T)>(list, {"tgamma", "lgamma"});
  add<T, T(T, int32_t*)>(list, {"lgammar"});
}

// algebraic/, for integers.
void add_integer_divisions(std::vector<Family>& list) {
  add<int32_t, int32_t(int32_t, int32_t)>(list, {"idiv", "irem"});
  add<uint32_t, uint32_t(uint32_t, uint32_t)>(list, {"udiv", "urem"});
  add<int32_t, std::pair<int32_t, int32_t>(int32_t, int32_t)>(list, {"idivrem"});
  add<uint32_t, std::pair<uint32_t, uint32_t>(uint32_t, uint32_t)>(list, {"udivrem"});
}

// convert/, in one rounding mode. T is the floating type, at whichever end.
template <class T>
void add_conversions(std::vector<Family>& list, const std::string& mode) {
  // The first parameter only carries the type I; its value is never read. The mode precedes "sat"
  // and "nosat", and the suffix for `float` comes last: i32 and rte give cvtfptoi32rtesatf and
  // cvti32tofprtef.
  const auto add_both_ways = [&]<class I>(I, const std::string& integer) {
    const std::string to_integer = "cvtfpto" + integer + mode;
    add<T, I(T)>(list, {to_integer + "nosat", to_integer + "sat"});
    add<T, T(I)>(list, {"cvt" + integer + "tofp" + mode});
  };
  add_both_ways(int32_t{}, "i32");
  add_both_ways(uint32_t{}, "u32");
  add_both_ways(int64_t{}, "i64");
  add_both_ways(uint64_t{}, "u64");
  // Added in the `double` pass alone, as the `float` pass would make it a conversion from float to
  // float.
  if constexpr (std::same_as<T, double>) add<T, float(T)>(list, {"cvtfp64tofp32" + mode});
}

// At every width but 3, these family variants are further names of another family's default one.
const std::map<std::string, std::string> shared_entry_points = {
    {"fma_rm", "fma"},
    {"fmaf_rm", "fmaf"},
    {"divf_rm", "divf"},
    {"sqrt_half", "sqrt"},
    {"sqrt_native", "sqrt"},
    {"cvti32tofprtn", "cvti32tofprte"},
    {"cvti32tofprtp", "cvti32tofprte"},
    {"cvti32tofprtz", "cvti32tofprte"},
};

// The width goes between name and suffix: exp, 4 and half give __korvex_exp4_half. KORVEX_EXPORT
// pastes its symbols together in the same order, and the two must agree for the linker to find the
// code.
std::string export_name(const std::string& family, int width, Variant variant) {
  return "__korvex_" + family + std::to_string(width) + std::string(suffix(variant));
}

}  // namespace

// Indexed by the enumerator's value, so the order must be that of Variant, and a new variant needs
// an entry here; without one, `at` throws. The views point at string literals, so they outlive the
// call.
std::string_view suffix(Variant variant) {
  constexpr std::array suffixes = {"", "_half", "_native", "_rm"};
  return suffixes.at(static_cast<size_t>(variant));
}

std::string Export::name() const { return export_name(family->name, width, variant); }

// The key includes the precision: fmaf with rm looks up "fmaf_rm". At width 4 that leads to
// __korvex_fmaf4, while at width 3 the name stays __korvex_fmaf3_rm.
std::string Export::entry_point() const {
  const auto shared = shared_entry_points.find(family->name + std::string(suffix(variant)));
  if (width == 3 || shared == shared_entry_points.end()) return name();
  return export_name(shared->second, width, standard);
}

const std::vector<Family>& families() {
  static const std::vector<Family> all = [] {
    std::vector<Family> list;
    add_math_functions<double>(list);
    add_math_functions<float>(list);
    add_integer_divisions(list);
    for (const char* mode : {"rte", "rtn", "rtp", "rtz"}) {
      add_conversions<double>(list, mode);
      add_conversions<float>(list, mode);
    }
    return list;
  }();
  return all;
}

const std::vector<Export>& all_exports() {
  static const std::vector<Export> all = [] {
    std::vector<Export> list;
    // By reference, because the address stored below must be that of the element in the static
    // list, not of a copy that ends with the iteration.
    for (const Family& family : families()) {
      for (const Variant variant : family.variants) {
        for (const int width : widths) list.push_back({&family, variant, width});
      }
    }
    // The whole name is compared, so exp16 comes before exp1_half, as '6' sorts before '_'.
    // Ordinals are counted along this order, so a new family or variant shifts those of all names
    // after it.
    std::ranges::sort(list, {}, &Export::name);
    return list;
  }();
  return all;
}

}  // namespace korvex::exports
