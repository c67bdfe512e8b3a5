# FRAKTALAS_FUZZ builds the libFuzzer targets of fuzz/ with clang: everything of ours is compiled
# with libFuzzer's coverage hooks (fraktalas_sanitizers, cmake/Flags.cmake; the sanitizers come
# from FRAKTALAS_SANITIZE).
option(FRAKTALAS_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(FRAKTALAS_FUZZ AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "FRAKTALAS_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
endif()
