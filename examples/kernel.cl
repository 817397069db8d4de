// Wraps angles in degrees into [-180, 180] and rounds them to whole degrees, four to a work-item.

// An OpenCL compiler emits the calling form itself. Written by hand, a System V prototype puts the
// vector arguments of an export in the right registers.
__attribute__((sysv_abi)) double4 __korvex_remainder4(double4 x, double4 y);
__attribute__((sysv_abi)) double4 __korvex_round4(double4 x);

kernel void wrap_degrees(global const double4* angles, global double4* wrapped) {
  const size_t i = get_global_id(0);
  wrapped[i] = __korvex_round4(__korvex_remainder4(angles[i], 360.0));
}
