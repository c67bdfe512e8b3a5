# Converts the PSF console font into a C++ glyph table at build time (FRAKTALAS_FONT_SOURCE, a
# source of the platform floor), with the font converter of tools/. A native build compiles the
# converter as one of its targets; a cross build (the page, with emscripten) builds tools/ as a
# project of its own for the machine that builds, in host-tools/. Included where the platform floor
# is defined: a custom command's output gets its rule only in the folder of the target using it.
set(FRAKTALAS_FONT "/usr/share/consolefonts/Lat15-Terminus16.psf.gz"
    CACHE FILEPATH "PSF font (8x16, optionally gzipped) for the text cells")
# The glyphs past ASCII, for file names in the status strip: Uni2 holds the Latin, Greek and
# Cyrillic letters.
set(FRAKTALAS_WIDE_FONT "/usr/share/consolefonts/Uni2-Terminus16.psf.gz"
    CACHE FILEPATH "PSF font (8x16) whose characters past ASCII the status strip shows")
set(FRAKTALAS_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/font_glyphs.cpp)
# A cross build may be handed a converter already built for this machine (the one-thread page gets
# the threaded page's, web/CMakeLists.txt).
set(FRAKTALAS_HOST_PSF2CPP "" CACHE FILEPATH "A font converter built for this machine, for a cross build")
if(CMAKE_CROSSCOMPILING AND FRAKTALAS_HOST_PSF2CPP)
  set(psf2cpp ${FRAKTALAS_HOST_PSF2CPP})
  set(psf2cpp_depends ${psf2cpp})
elseif(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(host_tools ${CMAKE_BINARY_DIR}/host-tools)
  ExternalProject_Add(host_tools
    SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools BINARY_DIR ${host_tools}
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    # Its own build sees a change of tools/ (a no-op when there is none); ExternalProject does not.
    BUILD_ALWAYS TRUE
    INSTALL_COMMAND "" BUILD_BYPRODUCTS ${host_tools}/psf2cpp)
  set(psf2cpp ${host_tools}/psf2cpp)
  set(psf2cpp_depends host_tools ${psf2cpp})
else()
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools ${CMAKE_BINARY_DIR}/tools)
  set(psf2cpp psf2cpp)
  set(psf2cpp_depends psf2cpp)
endif()
add_custom_command(
  OUTPUT ${FRAKTALAS_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND ${psf2cpp} ${FRAKTALAS_FONT} ${FRAKTALAS_FONT_SOURCE} ${FRAKTALAS_WIDE_FONT}
  DEPENDS ${psf2cpp_depends} ${FRAKTALAS_FONT} ${FRAKTALAS_WIDE_FONT}
  COMMENT "Converting ${FRAKTALAS_FONT} into glyph table"
  VERBATIM)
