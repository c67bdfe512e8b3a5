# The version of project() in one generated header, fraktalas_version.hpp, in FRAKTALAS_GENERATED_DIR
# (the program, the page and the tests include it).
set(FRAKTALAS_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_CURRENT_LIST_DIR}/version.hpp.in" "${FRAKTALAS_GENERATED_DIR}/fraktalas_version.hpp" @ONLY)
