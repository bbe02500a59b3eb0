# The fuzz build: every target (the programs' libraries too) is compiled with
# libFuzzer's coverage and the address and undefined-behaviour sanitizers,
# and dos::EndProgram throws instead of ending the process (see harness.h).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "QB_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                    -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
add_compile_definitions(QB_STOP_THROWS)
