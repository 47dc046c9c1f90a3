set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(TWINPATH_FUZZ "Build the fuzz targets, and only the layers that they need" OFF)

# Paths are hashed relative to the source folder, so that every work tree shares one cache. A header that changes while
# a file that includes it compiles (a merge or a checkout during a build) keeps that result out of the cache, as ccache
# does by default: otherwise the old object is stored under the new header, and later builds of any work tree link
# objects that disagree on a class's layout.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
endif()

# Record tables take member offsets, and designated initialisers leave members at their defaults on purpose.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-invalid-offsetof -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # The optimiser of g++ 12 reports these inside the standard library, for sound code.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread -fno-semantic-interposition)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src)

# Qt writes JPEG through a plugin that it unloads at exit, and with it libjpeg, which has thread-local storage. The
# leak checker then walks that storage after it is gone, and its own thread crashes after every test has passed. Under
# the address sanitizer each program therefore holds libjpeg from its start, so that it is never unloaded.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=[^ ]*address")
  find_library(JPEG_RUNTIME NAMES libjpeg.so.62 jpeg REQUIRED)
  add_link_options(LINKER:--push-state,--no-as-needed ${JPEG_RUNTIME} LINKER:--pop-state)
endif()
