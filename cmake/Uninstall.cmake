# Removes every file that the last `cmake --install` of this build wrote, as its manifest lists
# them, under the same DESTDIR as the install, and then the manifest; the desktop's caches under
# CMAKE_INSTALL_PREFIX (given with -D) are made again.
set(manifest "${CMAKE_CURRENT_BINARY_DIR}/install_manifest.txt")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "nothing to uninstall: ${manifest} is missing (was it installed from here?)")
endif()
file(STRINGS "${manifest}" files)
foreach(file ${files})
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing ${file}")
    file(REMOVE "${file}")
  endif()
endforeach()
file(REMOVE "${manifest}")
include("${CMAKE_CURRENT_LIST_DIR}/RefreshCaches.cmake")
