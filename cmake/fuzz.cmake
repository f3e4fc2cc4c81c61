# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# libFuzzer targets of the core (scripts/fuzz.sh builds them with clang in a build folder of
# their own): the core's sources again, instrumented for coverage, AddressSanitizer and
# UndefinedBehaviorSanitizer, and one program per target in fuzz/.
option(CALCORA_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(CALCORA_FUZZ)
  set(fuzz_sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  get_target_property(fuzz_core_sources calcora_core SOURCES)
  add_library(calcora_core_fuzz STATIC ${fuzz_core_sources})
  target_include_directories(calcora_core_fuzz PUBLIC src)
  target_compile_options(calcora_core_fuzz PRIVATE -fsanitize=fuzzer-no-link ${fuzz_sanitizers} ${CALCORA_EXACT_FLOATS})
  foreach(target numbers numeric chains temperature formulas)
    add_executable(fuzz_${target} fuzz/${target}_fuzz.cpp)
    # The properties round and compare doubles as the core does.
    target_compile_options(fuzz_${target} PRIVATE -fsanitize=fuzzer ${fuzz_sanitizers} ${CALCORA_EXACT_FLOATS})
    target_link_options(fuzz_${target} PRIVATE -fsanitize=fuzzer ${fuzz_sanitizers})
    target_link_libraries(fuzz_${target} PRIVATE calcora_core_fuzz)
  endforeach()
endif()
