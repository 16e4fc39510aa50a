# Test, fuzz and benchmark helpers shared by every folder.
#
#   zr_add_test(NAME n SOURCES ... [LIBS ...] [KIND gtest|qtest]
#               [LABELS ...] [NETNS] [XVFB] [XORG] [TIMEOUT s] [ARGS ...])
#     Builds a test program and registers it with CTest. gtest programs get
#     GoogleTest's main and the test support (tests/support); qtest
#     programs bring their own main (QTEST_MAIN).
#     NETNS runs it in a private network namespace (loopback with a
#     multicast route, see scripts/netns-run); XVFB under its own Xvfb
#     server (scripts/with-xvfb); XORG under its own Xorg with the dummy
#     driver, whose monitors can be moved (scripts/with-xorg-dummy);
#     otherwise Qt uses the offscreen platform.
#     The label "threaded" also puts it in the ThreadSanitizer run, and
#     "capture" in the run with the other screen capture backend; the
#     target <label>-tests builds just the tests of one such run.
#
#   zr_add_command_test(NAME n COMMAND ... [DEPENDS targets] [LABELS ...]
#                       [NETNS] [XVFB] [TIMEOUT s])
#     Registers a script or program run (a Python peer, an end-to-end run).
#
#   zr_add_fuzzer(NAME n SOURCES ... [LIBS ...] [CORPUS dir])
#     A libFuzzer target, built in the clang AddressSanitizer build only,
#     run for ZR_FUZZ_SECONDS as a test labelled "fuzz".
#
#   zr_add_benchmark(NAME n SOURCES ... [LIBS ...])
#     A benchmark program (never a test): speed goals are read from its
#     output, not asserted.

enable_testing()

set(ZR_NETNS_RUN ${PROJECT_SOURCE_DIR}/scripts/netns-run)
set(ZR_WITH_XVFB ${PROJECT_SOURCE_DIR}/scripts/with-xvfb)
set(ZR_WITH_XORG ${PROJECT_SOURCE_DIR}/scripts/with-xorg-dummy)
# The labels whose tests a run of their own builds alone.
set(ZR_TEST_GROUPS threaded capture)
foreach(group IN LISTS ZR_TEST_GROUPS)
  set_property(GLOBAL PROPERTY ZR_${group}_TEST_TARGETS "")
endforeach()

function(zr__join_groups labels)
  foreach(group IN LISTS ZR_TEST_GROUPS)
    if(group IN_LIST labels)
      set_property(GLOBAL APPEND PROPERTY ZR_${group}_TEST_TARGETS ${ARGN})
    endif()
  endforeach()
endfunction()

function(zr__wrap_command out netns xvfb)
  set(cmd ${ARGN})
  if(xvfb STREQUAL "XORG")
    set(cmd ${ZR_WITH_XORG} ${cmd})
  elseif(xvfb)
    set(cmd ${ZR_WITH_XVFB} ${cmd})
  endif()
  if(netns)
    set(cmd ${ZR_NETNS_RUN} ${cmd})
  endif()
  set(${out} ${cmd} PARENT_SCOPE)
endfunction()

function(zr__register name netns xvfb timeout labels)
  set(env ${ZR_SANITIZER_ENVIRONMENT} "ZR_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
          "ZR_BINARY_DIR=${PROJECT_BINARY_DIR}")
  if(NOT xvfb)
    list(APPEND env "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT timeout)
    set(timeout 120)
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${env}" TIMEOUT ${timeout} LABELS "${labels}")
endfunction()

function(zr_add_test)
  cmake_parse_arguments(T "NETNS;XVFB;XORG" "NAME;KIND;TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
  if(T_XORG)
    set(T_XVFB XORG)
  endif()
  if(NOT T_KIND)
    set(T_KIND gtest)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  if(T_KIND STREQUAL "gtest")
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest_main GTest::gmock zr_test_support ${T_LIBS})
  elseif(T_KIND STREQUAL "qtest")
    set_target_properties(${T_NAME} PROPERTIES AUTOMOC ON)
    target_link_libraries(${T_NAME} PRIVATE Qt5::Test ${T_LIBS})
  else()
    message(FATAL_ERROR "zr_add_test: KIND must be gtest or qtest")
  endif()
  zr__wrap_command(cmd "${T_NETNS}" "${T_XVFB}" $<TARGET_FILE:${T_NAME}> ${T_ARGS})
  add_test(NAME ${T_NAME} COMMAND ${cmd})
  zr__register(${T_NAME} "${T_NETNS}" "${T_XVFB}" "${T_TIMEOUT}" "${T_LABELS}")
  zr__join_groups("${T_LABELS}" ${T_NAME})
endfunction()

function(zr_add_command_test)
  cmake_parse_arguments(T "NETNS;XVFB" "NAME;TIMEOUT" "COMMAND;DEPENDS;LABELS" ${ARGN})
  zr__wrap_command(cmd "${T_NETNS}" "${T_XVFB}" ${T_COMMAND})
  add_test(NAME ${T_NAME} COMMAND ${cmd})
  zr__register(${T_NAME} "${T_NETNS}" "${T_XVFB}" "${T_TIMEOUT}" "${T_LABELS}")
  if(T_DEPENDS)
    zr__join_groups("${T_LABELS}" ${T_DEPENDS})
  endif()
endfunction()

function(zr_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT ZR_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  set(work ${PROJECT_BINARY_DIR}/fuzz/${F_NAME})
  set(dirs ${work})
  if(F_CORPUS)
    list(APPEND dirs ${F_CORPUS})
  endif()
  add_test(NAME ${F_NAME}
    COMMAND ${CMAKE_COMMAND} -E env ${ZR_SANITIZER_ENVIRONMENT}
            sh -c "mkdir -p '${work}' && exec \"$0\" -max_total_time=${ZR_FUZZ_SECONDS} -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \"$@\""
            $<TARGET_FILE:${F_NAME}> ${dirs})
  math(EXPR limit "${ZR_FUZZ_SECONDS} * 4 + 60")
  set_tests_properties(${F_NAME} PROPERTIES LABELS fuzz TIMEOUT ${limit})
endfunction()

function(zr_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS})
endfunction()

# Called once at the end of the root CMakeLists: the targets that build
# just what one group's run executes (threaded-tests, capture-tests).
function(zr_finish_test_groups)
  foreach(group IN LISTS ZR_TEST_GROUPS)
    get_property(targets GLOBAL PROPERTY ZR_${group}_TEST_TARGETS)
    add_custom_target(${group}-tests)
    if(targets)
      add_dependencies(${group}-tests ${targets})
    endif()
  endforeach()
endfunction()

# Adds every direct subfolder of the current folder that has a
# CMakeLists.txt (its tests/ folder, its parts), so that a new part needs
# no edit of its parent.
macro(zr_add_subfolders)
  file(GLOB zr__subfolders LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(zr__dir IN LISTS zr__subfolders)
    if(IS_DIRECTORY ${zr__dir} AND EXISTS ${zr__dir}/CMakeLists.txt)
      add_subdirectory(${zr__dir})
    endif()
  endforeach()
endmacro()
