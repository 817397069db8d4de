// The standard normal distribution: its density, and the probability of exceeding x. Each work-item
// takes four values of x.

// An OpenCL compiler emits the calling form itself. Written by hand, a System V prototype puts the
// vector arguments of an export in the right registers.
__attribute__((sysv_abi)) double4 __korvex_exp4(double4 x);
__attribute__((sysv_abi)) double4 __korvex_erfc4(double4 x);

kernel void normal(global const double4* x, global double4* density, global double4* tail) {
  const size_t i = get_global_id(0);
  const double4 u = x[i] * M_SQRT1_2;
  density[i] = __korvex_exp4(-u * u) * (M_2_SQRTPI * M_SQRT1_2 / 2);
  tail[i] = __korvex_erfc4(u) / 2;
}
