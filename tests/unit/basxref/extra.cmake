# basxref and then numshear on the same sources: the database read back by
# a reader of its own, and exactly the unreferenced labels removed. The
# scripts start the programs themselves: the POSIX build's.
if(TARGET numshear AND NOT WIN32)
  file(GLOB pipeline_cases LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pipeline/cases/*)
  foreach(pcase ${pipeline_cases})
    get_filename_component(pname ${pcase} NAME)
    add_test(NAME pipeline.basxref.${pname}
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/pipeline/run_pipeline.py
              --basxref $<TARGET_FILE:basxref> --numshear $<TARGET_FILE:numshear> ${pcase})
  endforeach()
endif()

# Every source of the corpus through basxref and numshear (skipped when the
# corpus is absent).
if(TARGET numshear AND NOT WIN32)
  add_test(NAME pipeline.basxref.corpus
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/pipeline/corpus_check.py
            --basxref $<TARGET_FILE:basxref> --numshear $<TARGET_FILE:numshear>
            ${CMAKE_SOURCE_DIR}/../shared/corpus)
  set_tests_properties(pipeline.basxref.corpus PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 900)
endif()
