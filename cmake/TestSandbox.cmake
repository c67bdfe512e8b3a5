# Every test runs in a sandbox of its own under the build tree (sandbox/NAME/: home, state, config,
# data, cache and the working folder work/), so that no test writes into the user's home, state
# folder or the source tree; each is labelled with its layer (the part of its name before the
# first dot, or the label given to a GoogleTest program) and needs the fixture "sandbox", whose
# two ends (tests/sandbox/sandbox_check.sh) check after the last test that nothing leaked.
set(FRAKTALAS_SANDBOX_DIR "${CMAKE_BINARY_DIR}/sandbox")
set(FRAKTALAS_SANDBOX_RUN "${CMAKE_SOURCE_DIR}/tests/sandbox/run_sandboxed.sh")

# Sandboxes and labels the tests added so far in the current directory.
function(fraktalas_sandbox_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    if(test MATCHES "^sandbox\\.")
      continue()
    endif()
    set(root "${FRAKTALAS_SANDBOX_DIR}/${test}")
    file(MAKE_DIRECTORY "${root}/home" "${root}/state" "${root}/config" "${root}/data" "${root}/cache"
         "${root}/work")
    string(REGEX MATCH "^[^.]+" label "${test}")
    set_tests_properties(${test} PROPERTIES WORKING_DIRECTORY "${root}/work" ENVIRONMENT
      "HOME=${root}/home;XDG_STATE_HOME=${root}/state;XDG_CONFIG_HOME=${root}/config;XDG_DATA_HOME=${root}/data;XDG_CACHE_HOME=${root}/cache")
    set_property(TEST ${test} APPEND PROPERTY LABELS ${label})
    set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED sandbox)
  endforeach()
endfunction()

# The cases of a GoogleTest program as tests labelled LABEL, sharing the sandbox LABEL; ctest
# starts them before tests of a lower COST (the optional third argument) while it has no timings
# of its own. The program runs through the sandbox's launcher, given as its emulator:
# gtest_discover_tests passes a list of properties on flattened, so an ENVIRONMENT of several
# variables would not survive it.
function(fraktalas_discover_gtests target label)
  set(cost 0)
  if(ARGC GREATER 2)
    set(cost ${ARGV2})
  endif()
  set_target_properties(${target} PROPERTIES CROSSCOMPILING_EMULATOR
                        "${FRAKTALAS_SANDBOX_RUN};${FRAKTALAS_SANDBOX_DIR}/${label}")
  gtest_discover_tests(${target} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 120
                       PROPERTIES TIMEOUT 600 LABELS ${label} FIXTURES_REQUIRED sandbox COST ${cost})
endfunction()

# The fixture's two ends; they run in ctest's own environment, which they check.
function(fraktalas_sandbox_fixture)
  set(check "${CMAKE_SOURCE_DIR}/tests/sandbox/sandbox_check.sh")
  add_test(NAME sandbox.record COMMAND bash "${check}" record "${CMAKE_SOURCE_DIR}" "${FRAKTALAS_SANDBOX_DIR}")
  add_test(NAME sandbox.check COMMAND bash "${check}" check "${CMAKE_SOURCE_DIR}" "${FRAKTALAS_SANDBOX_DIR}")
  set_tests_properties(sandbox.record PROPERTIES FIXTURES_SETUP sandbox LABELS sandbox)
  set_tests_properties(sandbox.check PROPERTIES FIXTURES_CLEANUP sandbox LABELS sandbox)
endfunction()
