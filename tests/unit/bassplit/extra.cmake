# The round trips run the programs themselves: bassplit writes the split
# file, rejoin merges it back.
target_compile_definitions(${unit_target} PRIVATE
  BASSPLIT_PROGRAM="$<TARGET_FILE:bassplit>" REJOIN_PROGRAM="$<TARGET_FILE:rejoin>")
add_dependencies(${unit_target} bassplit rejoin)
