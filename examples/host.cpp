// The least that an OpenCL runtime does: it runs the kernel once for each work-item.
#include <array>
#include <cstdio>

namespace {
size_t global_id = 0;
}

size_t get_global_id(unsigned /*dimension*/) { return global_id; }

extern "C" void wrap_degrees(const double* angles, double* wrapped);

int main() {
  alignas(32) const std::array<double, 8> angles = {45.4, 190, -270.5, 720,
                                                    1000, 1e6, 1e22,   -1e300};
  alignas(32) std::array<double, 8> wrapped = {};
  for (global_id = 0; global_id < angles.size() / 4; ++global_id) {
    wrap_degrees(angles.data(), wrapped.data());
  }
  for (size_t i = 0; i < angles.size(); ++i) std::printf("%8g -> %4g\n", angles[i], wrapped[i]);
}
