# Cross-builds for Windows x86-64 with Debian's MinGW-w64 (posix threads, for std::thread and
# std::mutex). Qt, libharu and Kesvano itself are built with this one file.
#
# KESVANO_WINDOWS_PREFIX names the folders where the Windows builds of Qt and libharu are
# installed; only there and in the MinGW sysroot are Windows libraries and headers looked up.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KESVANO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KESVANO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KESVANO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KESVANO_MINGW_TRIPLE}-windres)

set(KESVANO_WINDOWS_PREFIX "" CACHE STRING "Install folders of the Windows builds of Qt and libharu")
# try_compile() reads this file again in a fresh project; hand the folders on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KESVANO_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${KESVANO_MINGW_TRIPLE} ${KESVANO_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
