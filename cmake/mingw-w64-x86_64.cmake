# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads).
#
#   cmake -S . -B build-win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
#         -DVEX_WINDOWS_SDK=<folder that scripts/windows-sdk printed>
#
# VEX_WINDOWS_SDK is the prefix holding the cross-built Qt, libcurl, libzip
# and expat; it may also come from the environment variable of the same name.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VEX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VEX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VEX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VEX_MINGW_TRIPLE}-windres)

if(NOT VEX_WINDOWS_SDK AND DEFINED ENV{VEX_WINDOWS_SDK})
  set(VEX_WINDOWS_SDK $ENV{VEX_WINDOWS_SDK})
endif()
# Passed on to try_compile projects, which see only the toolchain file.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES VEX_WINDOWS_SDK)

set(CMAKE_FIND_ROOT_PATH /usr/${VEX_MINGW_TRIPLE})
if(VEX_WINDOWS_SDK)
  list(PREPEND CMAKE_FIND_ROOT_PATH ${VEX_WINDOWS_SDK})
  list(PREPEND CMAKE_PREFIX_PATH ${VEX_WINDOWS_SDK})
endif()
# Programs (moc, rcc, code generators) come from the build machine; headers
# and libraries only from the Windows prefixes.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# A cross-built Qt runs its code generators (moc, rcc, uic) from the build
# machine's Qt of the same version: Debian's, under /usr.
if(NOT QT_HOST_PATH)
  set(QT_HOST_PATH /usr CACHE PATH "Prefix of the build machine's Qt")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "CMake packages of the build machine's Qt")
endif()

# Debian's rcc compresses with zstd, which the Windows Qt is built without.
set(CMAKE_AUTORCC_OPTIONS --no-zstd)

# pkg-config reads only the Windows prefix's .pc files (their paths are
# absolute already).
if(VEX_WINDOWS_SDK)
  set(ENV{PKG_CONFIG_LIBDIR} ${VEX_WINDOWS_SDK}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()

# Tests and generated tools run through Wine: Debian's wine64 package keeps
# its loader out of PATH, the wine package adds a wrapper there.
find_program(VEX_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VEX_WINE})
