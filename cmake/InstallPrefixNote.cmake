# Run first by every install (install(SCRIPT)): notes in FRAKTALAS_PREFIX_NOTE which of the folders
# and desktop caches that the install may make under the prefix (FRAKTALAS_PREFIX_PATHS, relative
# to it; "." for the prefix itself) are not there yet, so that cmake/Uninstall.cmake can leave the
# prefix as it found it. The note's first line is the install's root (DESTDIR and prefix); a
# second install into the same root keeps the first one's note, which knows the prefix from before.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
if(EXISTS "${FRAKTALAS_PREFIX_NOTE}")
  file(STRINGS "${FRAKTALAS_PREFIX_NOTE}" noted LIMIT_COUNT 1)
  if(noted STREQUAL root)
    return()
  endif()
endif()
set(text "${root}\n")
if(NOT EXISTS "${root}")
  string(APPEND text ".\n")
endif()
foreach(path ${FRAKTALAS_PREFIX_PATHS})
  if(NOT EXISTS "${root}/${path}")
    string(APPEND text "${path}\n")
  endif()
endforeach()
file(WRITE "${FRAKTALAS_PREFIX_NOTE}" "${text}")
