# The version of project() in one generated header, fraktalas_version.hpp, reached through the
# interface target fraktalas_version (the program's options, the page and the tests link it).
set(FRAKTALAS_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/version.hpp.in" "${FRAKTALAS_GENERATED_DIR}/version/fraktalas_version.hpp" @ONLY)
add_library(fraktalas_version INTERFACE)
target_include_directories(fraktalas_version INTERFACE "${FRAKTALAS_GENERATED_DIR}/version")
