# Every outside package the build uses, found once here. The Debian
# packages that provide them are listed in scripts/debian-packages.txt.
find_package(Threads REQUIRED)
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets Network DBus Svg Test LinguistTools)
find_package(glog 0.6 CONFIG REQUIRED)
find_package(jsoncpp CONFIG REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Protobuf REQUIRED)
find_package(Boost 1.74 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavcodec libavutil libswscale)
# What every X11 part uses; the libraries of one capture or input backend
# alone are found in PlatformBackends.cmake.
pkg_check_modules(X11LIBS REQUIRED IMPORTED_TARGET x11 xext xfixes xrandr)
# libyuv has no pkg-config file in Debian.
find_library(LIBYUV_LIBRARY yuv REQUIRED)
find_path(LIBYUV_INCLUDE_DIR libyuv.h REQUIRED)
add_library(zr_libyuv INTERFACE)
target_link_libraries(zr_libyuv INTERFACE ${LIBYUV_LIBRARY})
target_include_directories(zr_libyuv SYSTEM INTERFACE ${LIBYUV_INCLUDE_DIR})
pkg_check_modules(HIDAPI REQUIRED IMPORTED_TARGET hidapi-hidraw)
