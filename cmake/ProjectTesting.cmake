if(CORVANE_BUILD_TESTS)
  enable_testing()
  include(GoogleTest)
endif()

# corvane_add_gtest(<name> SOURCES ... LIBS ... [DB])
# DB marks suites that need a database: they get the label "db", so CI can run them again
# against a Firebird server.
function(corvane_add_gtest name)
  if(NOT CORVANE_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "DB" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} testsupport GTest::gtest_main GTest::gmock)
  set(labels unit)
  if(T_DB)
    set(labels db)
    add_dependencies(${name} modelo_esquema)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS "${labels}")
endfunction()
