# ZR_SANITIZE selects an instrumented build:
#   ""        plain build
#   "address" AddressSanitizer with UndefinedBehaviorSanitizer; any report
#             fails the test that produced it. With clang the libFuzzer
#             targets are built as well (ZR_FUZZ).
#   "thread"  ThreadSanitizer, for the tests labelled "threaded".
set(ZR_SANITIZE "" CACHE STRING "Sanitizer build: empty, address or thread")
set_property(CACHE ZR_SANITIZE PROPERTY STRINGS "" address thread)

set(ZR_SANITIZER_ENVIRONMENT "")
set(zr_supp ${PROJECT_SOURCE_DIR}/cmake/sanitizers)

if(ZR_SANITIZE STREQUAL "address")
  set(flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${flags})
  add_link_options(${flags})
  list(APPEND ZR_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=suppressions=${zr_supp}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${zr_supp}/ubsan.supp")
elseif(ZR_SANITIZE STREQUAL "thread")
  set(flags -fsanitize=thread -fno-omit-frame-pointer)
  add_compile_options(${flags})
  add_link_options(${flags})
  list(APPEND ZR_SANITIZER_ENVIRONMENT
    "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${zr_supp}/tsan.supp")
elseif(NOT ZR_SANITIZE STREQUAL "")
  message(FATAL_ERROR "ZR_SANITIZE must be empty, address or thread")
endif()

if(ZR_SANITIZE STREQUAL "address" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(ZR_FUZZ ON)
  # Coverage for the libraries the fuzz targets link, not just the targets.
  add_compile_options(-fsanitize=fuzzer-no-link)
else()
  set(ZR_FUZZ OFF)
endif()
set(ZR_FUZZ_SECONDS 15 CACHE STRING "How long each fuzz target runs as a test")
