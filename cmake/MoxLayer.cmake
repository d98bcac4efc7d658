# Every file matching `pattern` under the folders, less those under the excluded folders; globbed
# with CONFIGURE_DEPENDS, so a new file is seen at the next build.
function(mox_glob OUT PATTERN DIRS EXCLUDES)
  set(files "")
  foreach(dir IN LISTS DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${dir}/${PATTERN})
    list(APPEND files ${found})
  endforeach()
  foreach(ex IN LISTS EXCLUDES)
    list(FILTER files EXCLUDE REGEX "^${ex}/")
  endforeach()
  set(${OUT} ${files} PARENT_SCOPE)
endfunction()

# Links a library's headers into two folders of the build tree, each header under its path from
# `root`: the public folder, which users of the library see, holds every header but those of
# detail/ folders (unless a public header includes one, which makes it part of the interface); the
# private folder, which only the library's own sources see, holds them all. An include of a layer
# the library does not link, or of another library's detail/ header, then fails to compile.
# Headers are globbed with CONFIGURE_DEPENDS, so a new one is linked at the next build.
function(mox_publish_headers NAME ROOT DIRS EXCLUDES)
  mox_glob(headers "*.h" "${DIRS}" "${EXCLUDES}")
  set(public ${headers})
  list(FILTER public EXCLUDE REGEX "/detail/")
  set(pending ${public})
  while(pending)
    list(POP_FRONT pending header)
    file(STRINGS ${header} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"]*/detail/[^\"]+\"")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE ".*\"([^\"]+)\".*" "\\1" included "${line}")
      set(path ${ROOT}/${included})
      if(path IN_LIST headers AND NOT path IN_LIST public)
        list(APPEND public ${path})
        list(APPEND pending ${path})
      endif()
    endforeach()
  endwhile()
  foreach(kind IN ITEMS public private)
    set(folder ${CMAKE_BINARY_DIR}/include/${kind}/${NAME})
    file(REMOVE_RECURSE ${folder})
    if(kind STREQUAL "public")
      set(list ${public})
    else()
      set(list ${headers})
    endif()
    foreach(header IN LISTS list)
      file(RELATIVE_PATH rel ${ROOT} ${header})
      get_filename_component(sub ${rel} DIRECTORY)
      file(MAKE_DIRECTORY ${folder}/${sub})
      file(CREATE_LINK ${header} ${folder}/${rel} SYMBOLIC)
    endforeach()
    file(MAKE_DIRECTORY ${folder})
  endforeach()
endfunction()

# The standard headers nearly every file reads, precompiled once per library and test program.
set(MOX_PRECOMPILED_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set> <string>
                        <string_view> <unordered_map> <vector>)

# One static library per layer; sources are every .cpp under the given folders, and headers are
# written against INCLUDE_ROOT ("engine/core/Log.h" from the repository root, "data/Level.h" from
# src/).
function(mox_add_layer NAME)
  cmake_parse_arguments(L "" "INCLUDE_ROOT" "DIRS;EXCLUDE;LINKS;SYSTEM_LINKS" ${ARGN})
  mox_glob(sources "*.cpp" "${L_DIRS}" "${L_EXCLUDE}")
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${NAME} STATIC ${sources})
  mox_publish_headers(${NAME} "${L_INCLUDE_ROOT}" "${L_DIRS}" "${L_EXCLUDE}")
  target_include_directories(${NAME}
    PUBLIC ${CMAKE_BINARY_DIR}/include/public/${NAME}
    PRIVATE ${CMAKE_BINARY_DIR}/include/private/${NAME})
  target_link_libraries(${NAME} PUBLIC ${L_LINKS} PRIVATE mox_warnings ${L_SYSTEM_LINKS})
  if(MOX_PRECOMPILE_HEADERS)
    target_precompile_headers(${NAME} PRIVATE ${MOX_PRECOMPILED_STD})
  endif()
endfunction()

# One GoogleTest executable per test folder tree. A test may include anything. SLOW lists GoogleTest
# filter patterns of its long whole-game runs and screenshots: they carry the label slow.
function(mox_add_tests NAME)
  cmake_parse_arguments(T "" "" "DIRS;LINKS;SLOW" ${ARGN})
  mox_glob(sources "*.cpp" "${T_DIRS}" "")
  if(NOT sources)
    return()
  endif()
  add_executable(${NAME} ${sources})
  target_include_directories(${NAME} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${NAME} PRIVATE ${T_LINKS} mox_warnings GTest::gtest GTest::gmock GTest::gtest_main)
  if(MOX_PRECOMPILE_HEADERS)
    target_precompile_headers(${NAME} PRIVATE <gtest/gtest.h> <filesystem> ${MOX_PRECOMPILED_STD})
  endif()
  target_compile_definitions(${NAME} PRIVATE MOX_CONTENT_DIR="${MOX_CONTENT_DIR}" MOX_ASSET_DIR="${MOX_ASSET_DIR}"
                                           MOX_TESTS_DIR="${PROJECT_SOURCE_DIR}/tests")
  # SDL drivers for the tests come from the test presets' environment.
  if(T_SLOW)
    list(JOIN T_SLOW ":" slow)
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${slow}")
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 TEST_FILTER "${slow}" PROPERTIES LABELS slow)
  else()
    gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
