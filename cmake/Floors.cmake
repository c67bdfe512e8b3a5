# The floors of the house (docs/HACKING.md) as targets, each with its own explicit list of
# sources (paths below src/), made by fraktalas_target in src/CMakeLists.txt.
#
# A floor's headers are reached only through an include root of its own: floors/NAME/ in the
# build tree holds one symbolic link, named as the floor's folder, to that folder in src/
# (floors/engine/engine -> src/engine, floors/backends-sdl/backends/sdl -> src/backends/sdl). A
# library puts its floor's root on its PUBLIC include path and links the floors right below it
# PUBLIC, so a file sees its own floor and the floors below and nothing else: an #include of a
# floor above is not found and fails to compile. (A file's own folder is searched first by an
# #include "...", which is why cmake/SourceListCheck.cmake refuses a path that climbs out of it.)
set(FRAKTALAS_FLOOR_ROOTS "${CMAKE_BINARY_DIR}/floors")

# The floor of a path below src/: its first folder, or its first two below backends/ and for a
# wing of app/ (app/cli/); "." for the files directly in src/.
function(fraktalas_floor_of path out)
  string(REGEX MATCH "^(backends/[^/]+|app/[^/]+|[^/]+)/" floor "${path}")
  if(floor)
    string(REGEX REPLACE "/$" "" floor "${floor}")
  else()
    set(floor ".")
  endif()
  set(${out} "${floor}" PARENT_SCOPE)
endfunction()

# The include root of FLOOR, made on first use.
function(fraktalas_floor_root floor out)
  string(REPLACE "/" "-" name "${floor}")
  set(root "${FRAKTALAS_FLOOR_ROOTS}/${name}")
  get_filename_component(parent "${root}/${floor}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${floor}" "${root}/${floor}" SYMBOLIC)
  set(${out} "${root}" PARENT_SCOPE)
endfunction()

# fraktalas_target(NAME [KIND STATIC|OBJECT|MODULE|EXECUTABLE] [OUTPUT_NAME name] [FOLDER floor]
#                  [NATIVE_ONLY | PAGE_ONLY] [LINKS targets...] [USES targets...]
#                  [NATIVE_USES targets...] SOURCES files... [NATIVE_SOURCES files...])
# A target of the house from its list of sources, all of one floor; a library without sources
# yet (FOLDER names its floor) is its headers alone, an interface library. LINKS are the floors below
# (PUBLIC for a library, whose headers include theirs), USES the outside libraries (PRIVATE);
# NATIVE_ONLY, PAGE_ONLY, NATIVE_USES and NATIVE_SOURCES keep parts to the program or to the
# page (emscripten). Every list is noted for fraktalas_check_source_lists
# (cmake/SourceListCheck.cmake), whichever build it is.
function(fraktalas_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NATIVE_ONLY;PAGE_ONLY" "KIND;OUTPUT_NAME;FOLDER"
                        "LINKS;USES;NATIVE_USES;SOURCES;NATIVE_SOURCES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "fraktalas_target(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_KIND)
    set(arg_KIND STATIC)
  endif()
  set(sources ${arg_SOURCES} ${arg_NATIVE_SOURCES})
  if(sources)
    list(GET sources 0 first)
    fraktalas_floor_of("${first}" floor)
  elseif(arg_FOLDER AND arg_KIND STREQUAL "STATIC")
    set(floor "${arg_FOLDER}")
    set(arg_KIND INTERFACE)
    set_property(GLOBAL APPEND PROPERTY "FRAKTALAS_TARGETS_OF_/${floor}" "${name}")
  else()
    message(FATAL_ERROR "fraktalas_target(${name}): no SOURCES (a library of headers names its FOLDER)")
  endif()
  foreach(source ${sources})
    fraktalas_floor_of("${source}" source_floor)
    if(NOT source_floor STREQUAL floor)
      message(FATAL_ERROR "fraktalas_target(${name}): ${source} is not of the floor ${floor}")
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    set_property(GLOBAL APPEND PROPERTY FRAKTALAS_LISTED_SOURCES "${source}")
    set_property(GLOBAL APPEND PROPERTY "FRAKTALAS_TARGETS_OF_/${folder}" "${name}")
  endforeach()

  if((arg_NATIVE_ONLY AND EMSCRIPTEN) OR (arg_PAGE_ONLY AND NOT EMSCRIPTEN))
    return()
  endif()
  if(NOT EMSCRIPTEN)
    list(APPEND arg_SOURCES ${arg_NATIVE_SOURCES})
    list(APPEND arg_USES ${arg_NATIVE_USES})
  endif()
  list(TRANSFORM arg_SOURCES PREPEND "${CMAKE_SOURCE_DIR}/src/")

  if(arg_KIND STREQUAL "EXECUTABLE")
    add_executable(${name} ${arg_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  else()
    add_library(${name} ${arg_KIND} ${arg_SOURCES})
  endif()
  if(arg_KIND STREQUAL "INTERFACE")
    set(scope INTERFACE)
  elseif(arg_KIND STREQUAL "STATIC" OR arg_KIND STREQUAL "OBJECT")
    set(scope PUBLIC)
  else()
    set(scope PRIVATE)
  endif()
  if(NOT scope STREQUAL "INTERFACE")
    target_link_libraries(${name} PRIVATE fraktalas_flags ${arg_USES})
  endif()
  target_link_libraries(${name} ${scope} ${arg_LINKS})
  if(NOT floor STREQUAL ".")
    fraktalas_floor_root("${floor}" root)
    target_include_directories(${name} ${scope} "${root}")
  endif()

  # The modules take what they need of the floors' libraries: these are position independent,
  # and without semantic interposition compiled as in a program.
  if(scope STREQUAL "PUBLIC" AND NOT EMSCRIPTEN)
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${name} PRIVATE -fno-semantic-interposition)
  endif()
  # A module shows only its entry point, holds all it needs, and is loaded by name from the
  # program's folder.
  if(arg_KIND STREQUAL "MODULE")
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${arg_OUTPUT_NAME}
                          LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
                          CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  endif()
endfunction()
