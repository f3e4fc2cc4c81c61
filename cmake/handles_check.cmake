# SPDX-FileCopyrightText: 2026 The Calcora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Typed control handles: a misspelt handle, another form's handle, a label taken as a button and
# a table row's label on another form must not compile (the complaints as GCC and Clang word
# them). Each case is a target of its own, built only by its test with the forms' include paths
# and flags; a failing case passes only on the compiler's own complaint about the fault, and the
# file as written must compile, so that no case passes for another reason.
set(calcora_handles_cases
  "compiles|0|"
  "misspelt|1|enterValeu.*is not a member|no member named .enterValeu."
  "foreign|2|no matching (member )?function for call to .*onClick"
  "label_as_button|3|cannot convert .*QLabel\\*.* to .*QPushButton\\*|\
type .QPushButton \\*. with an .* of type .QLabel \\*"
  "row_label_foreign|4|no match for .*operator\\[\\]|no viable overloaded operator\\[\\]")
foreach(case IN LISTS calcora_handles_cases)
  # name|number|complaint, the complaint a regular expression that may hold | itself
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" parts "${case}")
  set(name ${CMAKE_MATCH_1})
  set(number ${CMAKE_MATCH_2})
  set(complaint "${CMAKE_MATCH_3}")
  add_library(handles_check_${name} OBJECT EXCLUDE_FROM_ALL tests/compile/handles_check.cpp)
  target_link_libraries(handles_check_${name} PRIVATE calcora_core Qt6::Widgets)
  target_compile_definitions(handles_check_${name} PRIVATE HANDLES_CASE=${number})
  set_target_properties(handles_check_${name} PROPERTIES AUTOMOC OFF)
  add_test(NAME Handles.${name}
    COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target handles_check_${name})
  # One build at a time in the tree.
  set_tests_properties(Handles.${name} PROPERTIES RESOURCE_LOCK build_tree)
  if(complaint)
    set_tests_properties(Handles.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${complaint}")
  endif()
endforeach()
