# Converts the PSF console font into a C++ glyph table at build time.
find_package(ZLIB REQUIRED)
add_executable(psf2cpp tools/psf2cpp.cpp)
target_link_libraries(psf2cpp PRIVATE ZLIB::ZLIB)
target_include_directories(psf2cpp PRIVATE ${CMAKE_SOURCE_DIR}/src)
set(FRAKTALAS_FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/font_glyphs.cpp)
add_custom_command(
  OUTPUT ${FRAKTALAS_FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND psf2cpp ${FRAKTALAS_FONT} ${FRAKTALAS_FONT_SOURCE}
  DEPENDS psf2cpp ${FRAKTALAS_FONT}
  COMMENT "Converting ${FRAKTALAS_FONT} into glyph table"
  VERBATIM)
