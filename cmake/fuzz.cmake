# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets of the core (scripts/fuzz.sh builds them with clang in a build folder of
# their own): the core's sources again, instrumented for coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer, and one program per target in fuzz/.
option(CALCORA_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
# The targets, each fuzz/<target>_fuzz.cpp built as fuzz_<target>; scripts/fuzz.sh reads the list
# from the build folder.
set(CALCORA_FUZZ_TARGETS numbers numeric chains temperature formulas)
if(CALCORA_FUZZ)
  file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets "${CALCORA_FUZZ_TARGETS}\n")
  get_target_property(fuzz_core_sources calcora_core SOURCES)
  add_library(calcora_core_fuzz STATIC ${fuzz_core_sources})
  target_include_directories(calcora_core_fuzz PUBLIC src)
  target_compile_options(calcora_core_fuzz PRIVATE -fsanitize=fuzzer-no-link ${CALCORA_SANITIZERS}
    ${CALCORA_EXACT_FLOATS})
  foreach(target IN LISTS CALCORA_FUZZ_TARGETS)
    add_executable(fuzz_${target} fuzz/${target}_fuzz.cpp)
    # The properties round and compare doubles as the core does.
    target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer ${CALCORA_SANITIZERS} ${CALCORA_EXACT_FLOATS})
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer ${CALCORA_SANITIZERS})
    target_link_libraries(fuzz_${target} PRIVATE calcora_core_fuzz)
  endforeach()
endif()
