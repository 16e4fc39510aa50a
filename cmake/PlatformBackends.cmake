# Platform capabilities that have more than one way to be done here: the
# backend is a cache option, and its sources, libraries and compile
# definition are chosen in this file alone. The defaults are what the
# programs are tested with.
#
#   ZR_SCREEN_CAPTURE_BACKEND
#     x11-composite  (default) X11 with XShm and XFixes; a cast window is
#                    read from its own contents (Composite), and a still
#                    area is not read again (Damage)
#     x11            X11 with XShm and XFixes only: a cast window is read
#                    from the screen at its frame, with whatever covers it,
#                    and every frame is read; needs neither libXcomposite
#                    nor libXdamage
#   ZR_INPUT_BACKEND
#     xtest          (default, the only one so far) X11 through XTest
#
# Each backend's capability folder leaves the backend's files out of its
# own sources and calls the zr_use_..._backend function below.

function(zr__backend_option name default doc)
  set(${name} ${default} CACHE STRING "${doc}: ${ARGN}")
  set_property(CACHE ${name} PROPERTY STRINGS ${ARGN})
  if(NOT ${name} IN_LIST ARGN)
    string(REPLACE ";" ", " values "${ARGN}")
    message(FATAL_ERROR "${name} is \"${${name}}\"; it can be one of: ${values}")
  endif()
endfunction()

zr__backend_option(ZR_SCREEN_CAPTURE_BACKEND x11-composite "Screen capture backend" x11-composite x11)
zr__backend_option(ZR_INPUT_BACKEND xtest "Input injection backend" xtest)
message(STATUS "Screen capture backend: ${ZR_SCREEN_CAPTURE_BACKEND}; input backend: ${ZR_INPUT_BACKEND}")

if(ZR_SCREEN_CAPTURE_BACKEND STREQUAL "x11-composite")
  pkg_check_modules(ZR_X11_CAPTURE REQUIRED IMPORTED_TARGET xcomposite xdamage)
endif()
if(ZR_INPUT_BACKEND STREQUAL "xtest")
  pkg_check_modules(ZR_XTEST REQUIRED IMPORTED_TARGET xtst)
endif()

# The backend files of platform/ZRMediaPlayService/media: every X11*.cpp.
set(ZR_SCREEN_CAPTURE_BACKEND_FILES "/X11[^/]*\\.cpp$")

function(zr_use_screen_capture_backend target)
  set(dir ${PROJECT_SOURCE_DIR}/platform/ZRMediaPlayService/media)
  # Both read the X display the same way.
  target_sources(${target} PRIVATE ${dir}/X11ImageReader.cpp ${dir}/X11ScreenCapturer.cpp)
  target_link_libraries(${target} PRIVATE PkgConfig::X11LIBS)
  if(ZR_SCREEN_CAPTURE_BACKEND STREQUAL "x11-composite")
    target_sources(${target} PRIVATE
      ${dir}/X11CompositeBackend.cpp ${dir}/X11CompositeCapturer.cpp ${dir}/X11ChangeWatch.cpp)
    target_link_libraries(${target} PRIVATE PkgConfig::ZR_X11_CAPTURE)
    target_compile_definitions(${target} PUBLIC ZR_SCREEN_CAPTURE_X11_COMPOSITE)
  elseif(ZR_SCREEN_CAPTURE_BACKEND STREQUAL "x11")
    target_sources(${target} PRIVATE ${dir}/X11PlainBackend.cpp)
    target_compile_definitions(${target} PUBLIC ZR_SCREEN_CAPTURE_X11)
  endif()
endfunction()

# The backend files of platform/os/input: XTest*.cpp and X11*.cpp.
set(ZR_INPUT_BACKEND_FILES "/(XTest|X11)[^/]*\\.cpp$")

function(zr_use_input_backend target)
  set(dir ${PROJECT_SOURCE_DIR}/platform/os/input)
  if(ZR_INPUT_BACKEND STREQUAL "xtest")
    target_sources(${target} PRIVATE ${dir}/XTestInputInjector.cpp ${dir}/X11PrimaryScreen.cpp)
    target_link_libraries(${target} PRIVATE PkgConfig::ZR_XTEST PkgConfig::X11LIBS)
    target_compile_definitions(${target} PUBLIC ZR_INPUT_XTEST)
  endif()
endfunction()
