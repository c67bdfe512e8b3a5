# The flags of our own code as interface targets, linked by each of our targets (fraktalas_target
# links fraktalas_flags; the tests, benchmarks, fuzz targets and tools name it), so that what a
# build takes from elsewhere (find_package's targets, the page's host tools) is compiled as its
# makers meant.
add_library(fraktalas_warnings INTERFACE)
target_compile_options(fraktalas_warnings INTERFACE -Wall -Wextra -Wpedantic)
# FRAKTALAS_WERROR: a warning stops the build (the test builds), so that a switch without a case
# for each value fails; the program's own builds stay lenient for users' compilers.
if(FRAKTALAS_WERROR)
  target_compile_options(fraktalas_warnings INTERFACE -Werror)
endif()

# FRAKTALAS_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer, compiled and linked into
# every target; FRAKTALAS_FUZZ (cmake/Fuzz.cmake) adds libFuzzer's coverage hooks.
add_library(fraktalas_sanitizers INTERFACE)
if(FRAKTALAS_SANITIZE)
  target_compile_options(fraktalas_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  target_link_options(fraktalas_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(FRAKTALAS_FUZZ)
  target_compile_options(fraktalas_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

add_library(fraktalas_flags INTERFACE)
target_link_libraries(fraktalas_flags INTERFACE fraktalas_warnings fraktalas_sanitizers)

# The page (emscripten) throws and catches C++ exceptions (RunEnded ends every run), which
# emscripten leaves out unless every object and the link ask for them. FRAKTALAS_WEB_THREADS: the
# threaded page, every object compiled and linked with -pthread (atomics, shared memory); off, the
# one-thread page (web/CMakeLists.txt builds both).
if(EMSCRIPTEN)
  option(FRAKTALAS_WEB_THREADS "Build the threaded page (off: the one-thread page)" ON)
  target_compile_options(fraktalas_flags INTERFACE -O2 -fexceptions)
  target_link_options(fraktalas_flags INTERFACE -O2 -fexceptions)
  if(FRAKTALAS_WEB_THREADS)
    target_compile_options(fraktalas_flags INTERFACE -pthread)
    target_link_options(fraktalas_flags INTERFACE -pthread)
  endif()
endif()
