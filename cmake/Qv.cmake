# Shared build settings for every target of the project.

add_library(qv_options INTERFACE)
target_compile_options(qv_options INTERFACE -Wall -Wextra)
if(QV_OPERATOR_TOOLS)
  target_compile_definitions(qv_options INTERFACE QV_OPERATOR_TOOLS)
endif()
if(QV_WERROR)
  target_compile_options(qv_options INTERFACE -Werror)
  # GCC 12's optimiser reports string concatenations as overlapping copies
  # (-Wrestrict) that cannot happen; the warning stays on, as a warning.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    target_compile_options(qv_options INTERFACE -Wno-error=restrict)
  endif()
endif()
target_include_directories(qv_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src)
if(QV_SANITIZE)
  target_compile_options(qv_options INTERFACE -fsanitize=${QV_SANITIZE} -fno-omit-frame-pointer
                                              -fno-sanitize-recover=all)
  target_link_options(qv_options INTERFACE -fsanitize=${QV_SANITIZE})
endif()

# qv_add_layer(<name> [DIR <dir>]): every .cpp below src/<name> becomes part of the
# object library qv_<name>; the game library gathers all layers.
function(qv_add_layer name)
  cmake_parse_arguments(L "" "DIR" "" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_library(qv_${name} OBJECT ${srcs})
  target_link_libraries(qv_${name} PUBLIC qv_options qv_platform JsonCpp::JsonCpp)
  set_property(GLOBAL APPEND PROPERTY QV_LAYERS qv_${name})
endfunction()

# qv_add_test_dir(<name>): every *_test.cpp below tests/<name> goes into one test
# program <name>_tests, registered with CTest test by test.
function(qv_add_test_dir name)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name}_tests ${srcs})
  target_link_libraries(${name}_tests PRIVATE qv_testsupport qv_game qv_platform GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QV_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
