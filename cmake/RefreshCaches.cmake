# After an install or uninstall by hand (not into a DESTDIR, where a package's triggers do it),
# the menu's MIME cache, the MIME database and the icon cache under the prefix are made again so
# that the desktop sees the change at once. Tools that are missing are skipped.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
foreach(step "update-desktop-database;applications" "update-mime-database;mime"
             "gtk-update-icon-cache;-qtf;icons/hicolor")
  list(POP_FRONT step tool)
  list(POP_BACK step dir)
  find_program(fraktalas_refresh_tool "${tool}")
  if(fraktalas_refresh_tool AND IS_DIRECTORY "${CMAKE_INSTALL_PREFIX}/share/${dir}")
    execute_process(COMMAND "${fraktalas_refresh_tool}" ${step} "${CMAKE_INSTALL_PREFIX}/share/${dir}"
                    OUTPUT_QUIET ERROR_QUIET)
  endif()
  unset(fraktalas_refresh_tool CACHE)
endforeach()
