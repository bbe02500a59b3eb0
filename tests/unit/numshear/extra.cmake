# The object databases of the golden cases are made from the tables beside
# them; this fails when one of them is no longer what its table makes.
add_test(NAME numshear.fixtures_match_tables
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/make_odb.py
          --check --cases ${CMAKE_CURRENT_SOURCE_DIR}/cases/numshear)
