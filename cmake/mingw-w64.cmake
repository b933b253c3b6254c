# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads
# flavour, which std::thread and the libraries need). TROVANKA_CROSS_PREFIX is
# where the cross-built libraries are installed (scripts/lib/cross-build); their
# CMake packages and pkg-config files are found there and nowhere on the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(TROVANKA_CROSS_PREFIX "" CACHE PATH "Where the cross-built libraries are installed")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TROVANKA_CROSS_PREFIX)
if(TROVANKA_CROSS_PREFIX)
    list(PREPEND CMAKE_FIND_ROOT_PATH "${TROVANKA_CROSS_PREFIX}")
    list(PREPEND CMAKE_PREFIX_PATH "${TROVANKA_CROSS_PREFIX}")
    set(ENV{PKG_CONFIG_LIBDIR} "${TROVANKA_CROSS_PREFIX}/lib/pkgconfig:${TROVANKA_CROSS_PREFIX}/share/pkgconfig")
    set(ENV{PKG_CONFIG_PATH} "")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Tests run the cross-built programs through Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
