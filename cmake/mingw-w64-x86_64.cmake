# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which std::thread and Qt need). The libraries Debian does not ship for
# MinGW live in one prefix (SIPARIS_WIN_PREFIX, filled by scripts/windows/build).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(hedef x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${hedef}-gcc-posix)
set(CMAKE_CXX_COMPILER ${hedef}-g++-posix)
set(CMAKE_RC_COMPILER ${hedef}-windres)

if(NOT SIPARIS_WIN_PREFIX AND DEFINED ENV{SIPARIS_WIN_PREFIX})
  set(SIPARIS_WIN_PREFIX $ENV{SIPARIS_WIN_PREFIX})
endif()
# try_compile projects get the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES SIPARIS_WIN_PREFIX)
set(CMAKE_FIND_ROOT_PATH /usr/${hedef} ${SIPARIS_WIN_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must see the Windows libraries only, never the host's.
if(SIPARIS_WIN_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} ${SIPARIS_WIN_PREFIX}/lib/pkgconfig:/usr/${hedef}/lib/pkgconfig)
  set(ENV{PKG_CONFIG_PATH} "")
  set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
endif()
