# The console tests of the Windows host need a terminal, which Wine turns into
# a console: they run once more inside one made by script(1), and must pass
# there, not skip.
if(WIN32 AND CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(QB_SCRIPT script)
  if(QB_SCRIPT)
    list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " emulator_words)
    add_test(NAME common.console_on_a_terminal
      COMMAND ${CMAKE_COMMAND} -DSCRIPT=${QB_SCRIPT}
              "-DCOMMAND=${emulator_words} $<TARGET_FILE:${unit_target}> --gtest_filter=WindowsConsole.*"
              -DREPORT=${CMAKE_CURRENT_BINARY_DIR}/console_on_a_terminal.json -DTESTS=2
              -P ${CMAKE_CURRENT_SOURCE_DIR}/unit/common/on_a_terminal.cmake)
    set_tests_properties(common.console_on_a_terminal PROPERTIES TIMEOUT 120)
  endif()
endif()

# The library's runs of DOS programs are tested with the DOSBox runner given
# to it.
target_link_libraries(${unit_target} PRIVATE dosbox)
