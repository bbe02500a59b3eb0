# cmake -DSCRIPT=... -DCOMMAND=... -DREPORT=... -DTESTS=n -P on_a_terminal.cmake
# Runs a GoogleTest command on a terminal made by script(1) and passes when
# its report shows all TESTS tests run and passed, none skipped.
file(REMOVE ${REPORT})
# The program runs in the report's folder and names it there, in a form
# that needs no translation between the two hosts' names.
get_filename_component(folder ${REPORT} DIRECTORY)
get_filename_component(name ${REPORT} NAME)
execute_process(COMMAND ${SCRIPT} -qec "${COMMAND} --gtest_output=json:${name}" /dev/null
                WORKING_DIRECTORY ${folder} OUTPUT_QUIET ERROR_QUIET TIMEOUT 100)
if(NOT EXISTS ${REPORT})
  message(FATAL_ERROR "no report from: ${COMMAND}")
endif()
file(READ ${REPORT} report)
string(JSON tests GET "${report}" tests)
string(JSON failures GET "${report}" failures)
string(FIND "${report}" "\"SKIPPED\"" skipped)
if(NOT tests EQUAL TESTS OR NOT failures EQUAL 0 OR NOT skipped EQUAL -1)
  message(FATAL_ERROR "${tests} tests, ${failures} failed, skipped: ${skipped}\n${report}")
endif()
message(STATUS "${tests} tests passed on a terminal")
