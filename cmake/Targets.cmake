# Layers are object libraries: a program gets every object, also those that only register themselves.

set(TWINPATH_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <cstdint> <cstring> <deque>
    <filesystem> <functional> <map> <memory> <mutex> <numeric> <optional> <set> <span> <stdexcept> <string>
    <string_view> <thread> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>)

option(TWINPATH_UNITY "Compile each layer's files in batches, which parse their shared headers once" ON)

# The layers named, and all that they stand on.
function(twinpath_closure result)
  set(layers)
  foreach(layer IN LISTS ARGN)
    get_property(below GLOBAL PROPERTY TWINPATH_USES_${layer})
    list(APPEND layers ${below} ${layer})
  endforeach()
  list(REMOVE_DUPLICATES layers)
  set(${result} ${layers} PARENT_SCOPE)
endfunction()

# twinpath_layer(name [USES layer...] [LIBRARIES library...] [BATCH files]) builds src/<name>, but for its main.cpp, in
# unity batches of 16 files or the number given: a change to one file compiles its whole batch again.
function(twinpath_layer name)
  cmake_parse_arguments(ARG "" "BATCH" "USES;LIBRARIES" ${ARGN})
  if(NOT ARG_BATCH)
    set(ARG_BATCH 16)
  endif()
  twinpath_closure(below ${ARG_USES})
  set_property(GLOBAL PROPERTY TWINPATH_USES_${name} ${below})

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_precompile_headers(${name} PRIVATE ${TWINPATH_STANDARD_HEADERS})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${TWINPATH_UNITY} UNITY_BUILD_BATCH_SIZE ${ARG_BATCH})
  # In a batch, each file is included by the batch's own, so g++ takes a type of a file's unnamed namespace in one of
  # its members for a header's.
  if(TWINPATH_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# twinpath_program(name SOURCES pattern... USES layer... [LIBRARIES library...] [ON_REQUEST])
function(twinpath_program name)
  cmake_parse_arguments(ARG "ON_REQUEST" "" "SOURCES;USES;LIBRARIES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  twinpath_closure(layers ${ARG_USES})
  target_link_libraries(${name} PRIVATE ${layers} ${ARG_LIBRARIES})
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ${ARG_ON_REQUEST})
endfunction()
