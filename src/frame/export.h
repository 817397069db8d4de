// The header of a source with main paths: the whole vector side of the frame, and `KORVEX_EXPORT`.
#pragma once

#include "frame/family.h"
#include "frame/hi_lo.h"
#include "frame/lookup.h"
#include "frame/polynomial.h"
#include "frame/round_shifter.h"

// KORVEX_EXPORT(expf, _half, FastExpf) makes the six entry points __korvex_expf1_half to
// __korvex_expf16_half from a family's struct; the default variant leaves the suffix empty. They
// are exported once the family is in exports/families.h. A build for the host brings its own
// definition.
#ifndef KORVEX_EXPORT

#include "frame/calling_forms.h"

// C++ can't give a template's instance a plain name, so the assembler does. The function around the
// directives is never called, and the linker drops it.
#define KORVEX_EXPORT(family, suffix, ...)                      \
  struct Name_##family##suffix {                                \
    [[gnu::used]] static void name_entry_points() {             \
      KORVEX_NAME_ENTRY_POINT(family, 1, suffix, __VA_ARGS__);  \
      KORVEX_NAME_ENTRY_POINT(family, 2, suffix, __VA_ARGS__);  \
      KORVEX_NAME_ENTRY_POINT(family, 3, suffix, __VA_ARGS__);  \
      KORVEX_NAME_ENTRY_POINT(family, 4, suffix, __VA_ARGS__);  \
      KORVEX_NAME_ENTRY_POINT(family, 8, suffix, __VA_ARGS__);  \
      KORVEX_NAME_ENTRY_POINT(family, 16, suffix, __VA_ARGS__); \
    }                                                           \
  }

#define KORVEX_NAME_ENTRY_POINT(family, width, suffix, ...) \
  asm(KORVEX_ALIAS("__korvex_" #family #width #suffix)      \
      :                                                     \
      : "Ws"(::korvex::frame::Entry<__VA_ARGS__, width, Name_##family##suffix>::address()))

#define KORVEX_ALIAS(symbol) \
  ".def " symbol "; .scl 2; .type 32; .endef; .globl " symbol "; .set " symbol ", %p0"

#endif
