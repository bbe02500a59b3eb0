# The emulator tests run the generated code and LITMOVERKRNL under unicorn
# (Debian: libunicorn-dev, pkg-config); the kernel test reads the LMKRNL.OBJ
# that the build wrote next to the program.
# They are built for a POSIX host only (see posix-only).
if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(UNICORN REQUIRED IMPORTED_TARGET unicorn)
  target_link_libraries(${unit_target} PRIVATE PkgConfig::UNICORN)
endif()
if(TARGET litmover_kernel)
  add_dependencies(${unit_target} litmover_kernel)
  target_compile_definitions(${unit_target} PRIVATE
    LMKRNL_OBJ="$<TARGET_FILE_DIR:litmover>/LMKRNL.OBJ")
endif()
# The golden modules test reads the expected outputs of the golden cases.
target_compile_definitions(${unit_target} PRIVATE
  LITMOVER_CASES="${CMAKE_SOURCE_DIR}/tests/cases/litmover")
