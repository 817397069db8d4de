// The least that an OpenCL runtime does: it runs the kernel once for each work-item.
#include <array>
#include <cstdio>

namespace {
size_t global_id = 0;
}

size_t get_global_id(unsigned /*dimension*/) { return global_id; }

extern "C" void normal(const double* x, double* density, double* tail);

int main() {
  alignas(32) const std::array<double, 8> x = {-1, 0, 1, 2, 3, 6, 20, 40};
  alignas(32) std::array<double, 8> density = {};
  alignas(32) std::array<double, 8> tail = {};
  for (global_id = 0; global_id < x.size() / 4; ++global_id) {
    normal(x.data(), density.data(), tail.data());
  }

  std::printf("%3s  %-16s  %s\n", "x", "density", "tail");
  for (size_t i = 0; i < x.size(); ++i) {
    std::printf("%3g  %-16.10g  %.10g\n", x[i], density[i], tail[i]);
  }
}
