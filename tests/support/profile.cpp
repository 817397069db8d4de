/*
 * Keeps the registry of profiles, computes true results with MPFR and mixes the inputs for a
 * family's tests. `Profiles` objects fill the registry as they are constructed, and `profile_of`
 * looks rows up by family name. The oracle and the inputs both take the arguments' types from the
 * `Family`.
 */
#include "support/profile.h"

#include <algorithm>
#include <map>

namespace korvex::test {
namespace {

std::map<std::string, Profile>& registry() {
  // A local static is initialised on first use, so `Profiles` objects in different source files
  // can register during static initialisation in any order.
  static std::map<std::string, Profile> profiles;
  return profiles;
}

}  // namespace

Oracle::Oracle(int (*unary)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t))
    : Oracle([unary](const Real& x) {
        Real result;
        unary(result.mpfr_ptr(), x.mpfr_srcptr(), MPFR_RNDN);
        return result;
      }) {}

Oracle::Oracle(int (*binary)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t))
    : Oracle([binary](const Real& x, const Real& y) {
        Real result;
        binary(result.mpfr_ptr(), x.mpfr_srcptr(), y.mpfr_srcptr(), MPFR_RNDN);
        return result;
      }) {}

Oracle::Values Oracle::operator()(const Family& family, const Arguments& arguments) const {
  // Must come before `operands` and the results made inside `function_`, since a `Real` takes the
  // default precision when it is constructed.
  Real::set_default_prec(oracle_precision);  // each thread has its own
  Operands operands;
  for (size_t k = 0; k < family.arguments.size(); ++k) {
    const Number value = decode(family.arguments[k], arguments.at(k));
    mpfr_ptr operand = operands.at(k).mpfr_ptr();
    mpfr_set_ld(operand, value, MPFR_RNDN);
    mpfr_setsign(operand, operand, std::signbit(value), MPFR_RNDN);  // that of a NaN too
  }
  return function_(operands);
}

std::vector<Arguments> Profile::inputs(size_t count, Random& random) const {
  constexpr int reach = 2;
  const Family& f = family_named(family);
  const Type type = f.arguments[0];
  std::vector<Arguments> lanes = special_values(f);
  const auto append = [&](const std::vector<Arguments>& more) {
    lanes.insert(lanes.end(), more.begin(), more.end());
  };

  // Equal shares for random patterns, `working` and each of `also`: with six of those, a count of
  // 101,000 gives 12,625 lanes apiece. Special values and landmarks come on top.
  const size_t share = count / (2 + also.size());
  append(random_patterns(f, share, random));
  append(working.draw(f, share, random));
  for (const Inputs& region : also) {
    std::vector<Arguments> drawn = region.draw(f, share, random);
    for (size_t i = 0; i < drawn.size(); i += 2) {
      drawn[i][0] = nudged(type, drawn[i][0], static_cast<int>(random() % (2 * reach + 1)) - reach);
    }
    append(drawn);
  }
  for (const Number landmark : landmarks) {
    for (const Number value : {landmark, -landmark}) {
      for (int steps = -reach; steps <= reach; ++steps) {
        // Draws a whole lane so that the other arguments stay typical; the next line replaces the
        // first.
        append(working.draw(f, 1, random));
        lanes.back()[0] = nudged(type, encode(type, value), steps);
      }
    }
  }
  return lanes;
}

Profiles::Profiles(const std::vector<Profile>& rows) {
  // `emplace` keeps the earlier row if a family comes twice.
  for (const Profile& row : rows) registry().emplace(row.family, row);
}

const Profile& profile_of(const std::string& family) {
  const auto found = registry().find(family);
  if (found == registry().end()) throw std::invalid_argument(family + " has no profile");
  return found->second;
}

const Family& family_named(const std::string& name) {
  const auto found = std::ranges::find(exports::families(), name, &Family::name);
  if (found == exports::families().end()) throw std::invalid_argument("no family " + name);
  return *found;
}

}  // namespace korvex::test
