/*
 * Splits a real polynomial into real quadratics by way of its complex roots. The roots are refined
 * together until a whole round moves none of them noticeably, and a polynomial that doesn't settle
 * ends in an exception. Conjugate pairs and pairs of real roots then each give one quadratic.
 */
#include "factor.h"

#include <algorithm>
#include <stdexcept>

namespace korvex::tools {
namespace {

struct Complex {
  Real re;
  Real im;

  Real norm() const { return re * re + im * im; }
  Complex operator-(const Complex& z) const { return {re - z.re, im - z.im}; }
  Complex operator*(const Complex& z) const {
    return {re * z.re - im * z.im, re * z.im + im * z.re};
  }
  Complex operator/(const Complex& z) const {
    return *this * Complex{z.re / z.norm(), -z.im / z.norm()};
  }
};

constexpr double negligible = 0x1p-150;

// All at once, by the iteration of Durand and Kerner.
std::vector<Complex> roots(const Polynomial& p) {
  constexpr int most_rounds = 500;
  // The start is a spiral, which has no symmetry for the iteration to be caught in.
  std::vector<Complex> z = {{1, 0}};
  while (z.size() < p.size() - 1) z.push_back(z.back() * Complex{0.4, 0.95});

  for (int round = 0; round < most_rounds; ++round) {
    Real longest_step = 0;
    for (Complex& root : z) {
      Complex value = {0, 0};
      // Horner's rule; subtracting the negated coefficient adds it.
      for (size_t k = p.size(); k-- > 0;) value = value * root - Complex{-p[k], 0};
      // Starting from the leading coefficient spares the caller from making p monic.
      Complex slope = {p.back(), 0};
      for (const Complex& other : z) {
        // The comparison is by address, to skip the root itself.
        if (&other != &root) slope = slope * (root - other);
      }
      const Complex step = value / slope;
      root = root - step;
      longest_step = max(longest_step, sqrt(step.norm()));
    }
    if (longest_step < negligible) return z;
  }
  throw std::runtime_error("the roots of a polynomial don't settle");
}

}  // namespace

std::vector<Quadratic> quadratic_factors(const Polynomial& p) {
  std::vector<Quadratic> factors;
  std::vector<Real> real_roots;
  for (const Complex& root : roots(p)) {
    if (abs(root.im) < negligible) {
      real_roots.push_back(root.re);
    } else if (root.im > 0) {
      // The upper root stands for its conjugate too: 1 ± 2i gives b = -2, a = 5.
      factors.push_back({-2 * root.re, root.norm()});
    }
  }
  std::ranges::sort(real_roots, std::less());
  // Neighbours pair up: -3, -1, 2, 5 give x² + 4x + 3 and x² - 7x + 10.
  for (size_t i = 0; i + 1 < real_roots.size(); i += 2) {
    factors.push_back({-(real_roots[i] + real_roots[i + 1]), real_roots[i] * real_roots[i + 1]});
  }
  std::ranges::sort(factors, std::greater(), &Quadratic::b);
  return factors;
}

}  // namespace korvex::tools
