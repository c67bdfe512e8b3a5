# The outside libraries of the page (emscripten), under the names the native build finds them by.
# nlohmann-json is header-only: its Debian folder alone, not all of /usr/include, joins the
# emscripten system headers.
set(include "${CMAKE_BINARY_DIR}/page-include")
file(MAKE_DIRECTORY "${include}")
file(CREATE_LINK /usr/include/nlohmann "${include}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${include}"
                      INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${include}")
