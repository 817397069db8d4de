// Loading and unloading do no work: the library has no state, and no C runtime to start.
extern "C" int korvex_entry_routine(void* /*module*/, unsigned /*reason*/, void* /*reserved*/) {
  return 1;
}
