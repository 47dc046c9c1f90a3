# Layers are object libraries: a program gets every object, also those that only register themselves.

set(TWINPATH_STANDARD_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <coroutine> <cstdint> <cstring> <deque>
    <filesystem> <functional> <map> <memory> <mutex> <numeric> <optional> <set> <span> <stdexcept> <string>
    <string_view> <thread> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>)

option(TWINPATH_UNITY "Compile each layer's files in batches, which parse their shared headers once" ON)
# The sources that the work tree's changes reach, one a line, which compile alone, as an edit then compiles no more than
# it would file by file. ./play and ./check write the list before each build (tools/changed-sources), and only when it
# changes, which configures the build again.
set(TWINPATH_ALONE_LIST ${CMAKE_BINARY_DIR}/alone.txt)
if(NOT EXISTS ${TWINPATH_ALONE_LIST})
  file(WRITE ${TWINPATH_ALONE_LIST} "")
endif()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TWINPATH_ALONE_LIST})
file(STRINGS ${TWINPATH_ALONE_LIST} TWINPATH_ALONE)
list(TRANSFORM TWINPATH_ALONE PREPEND ${PROJECT_SOURCE_DIR}/)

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

# twinpath_unity_groups(batch source...) puts each source in a unity batch of its folder. A folder of more than half a
# batch has batches of its own: its files, or even shares of them where it holds more than `batch`. The folders, in the
# order of their paths, fall into runs that end at a folder whose path's hash says so (about one in four) or at the
# fourth, and the small ones of a run share a batch, named after the first of them. No count of files moves the end of a
# run, so a new file moves no batch that holds no file of its folder. The sources of TWINPATH_ALONE are left out, and
# compile alone.
function(twinpath_unity_groups batch)
  set(folders)
  foreach(source IN LISTS ARGN)
    if(source IN_LIST TWINPATH_ALONE)
      continue()
    endif()
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${PROJECT_SOURCE_DIR}/src)
    string(MAKE_C_IDENTIFIER ${folder} key)
    list(APPEND folders ${folder})
    list(APPEND files_${key} ${source})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders)
  math(EXPR half "${batch} / 2")
  set(run "")
  set(length 0)
  foreach(folder IN LISTS folders)
    string(MAKE_C_IDENTIFIER ${folder} key)
    set(files ${files_${key}})
    list(SORT files)
    list(LENGTH files count)
    if(count GREATER half)
      math(EXPR shares "(${count} + ${batch} - 1) / ${batch}")
      set(index 0)
      foreach(source IN LISTS files)
        set(group ${key})
        if(shares GREATER 1)
          math(EXPR share "${index} * ${shares} / ${count} + 1")
          set(group ${key}_${share})
        endif()
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
        math(EXPR index "${index} + 1")
      endforeach()
    else()
      if(NOT run)
        set(run ${key})
      endif()
      set_source_files_properties(${files} PROPERTIES UNITY_GROUP ${run})
    endif()
    math(EXPR length "${length} + 1")
    string(MD5 hash ${folder})
    if(hash MATCHES "^[0-3]" OR length EQUAL 4)
      set(run "")
      set(length 0)
    endif()
  endforeach()
endfunction()

# twinpath_layer(name [USES layer...] [LIBRARIES library...] [BATCH files]) builds src/<name>, but for its main.cpp, in
# unity batches by folder, of at most 16 files or the number given: a change to one file compiles its whole batch again,
# unless the file is one of TWINPATH_ALONE.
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
  if(TWINPATH_UNITY)
    twinpath_unity_groups(${ARG_BATCH} ${sources})
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    # In a batch, each file is included by the batch's own, so g++ takes a type of a file's unnamed namespace in one of
    # its members for a header's. The warning stays on for whatever compiles alone, where it means what it says.
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
      set_target_properties(${name} PROPERTIES UNITY_BUILD_CODE_BEFORE_INCLUDE
                                               "#pragma GCC diagnostic ignored \"-Wsubobject-linkage\"")
    endif()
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
