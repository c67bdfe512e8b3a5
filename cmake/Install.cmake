# What `make install` and `make deb` put on a machine: the program, its man page, its menu entry
# with an icon grown by the program itself, the AppStream metainfo, the MIME type of design files
# and the demos and the gallery. The modules fraktalas-sdl.so, fraktalas-export.so and fraktalas-chooser.so are installed beside their
# targets, into FRAKTALAS_MODULE_DIR. A further target is installed by naming it to fraktalas_install_targets
# below and listing its file in tests/install/expected_files.txt.
include(GNUInstallDirs)

set(FRAKTALAS_APP_ID "org.fraktalas.fraktalas" CACHE STRING
    "Reverse-DNS id of the menu entry, the metainfo and the MIME package")
set(FRAKTALAS_HOMEPAGE "https://example.org/fraktalas" CACHE STRING
    "Where the project is published; the metainfo's screenshot is screenshot.png under it")
set(FRAKTALAS_ICON_SIZES 48 64 128 256)
set(FRAKTALAS_ICON_DEMO "${CMAKE_SOURCE_DIR}/demos/tree.txt")
set(FRAKTALAS_DEMO_DIR "${CMAKE_INSTALL_FULL_DATADIR}/fraktalas/demos")

set(data "${CMAKE_BINARY_DIR}/data")
file(MAKE_DIRECTORY "${data}")
configure_file(data/fraktalas.metainfo.xml.in "${data}/${FRAKTALAS_APP_ID}.metainfo.xml" @ONLY)
configure_file(data/fraktalas.desktop "${data}/${FRAKTALAS_APP_ID}.desktop" COPYONLY)
configure_file(data/fraktalas-mime.xml "${data}/${FRAKTALAS_APP_ID}.xml" COPYONLY)

# Before anything is installed: which folders and caches the install will make, for `make uninstall`.
set(FRAKTALAS_PREFIX_PATHS "${CMAKE_INSTALL_BINDIR}" lib "${FRAKTALAS_MODULE_DIR}" "${CMAKE_INSTALL_DATADIR}"
    "${CMAKE_INSTALL_MANDIR}" "${CMAKE_INSTALL_MANDIR}/man1" "${CMAKE_INSTALL_DATADIR}/applications"
    "${CMAKE_INSTALL_DATADIR}/applications/mimeinfo.cache" "${CMAKE_INSTALL_DATADIR}/metainfo"
    "${CMAKE_INSTALL_DATADIR}/mime" "${CMAKE_INSTALL_DATADIR}/mime/packages"
    "${CMAKE_INSTALL_DATADIR}/mime/mime.cache" "${CMAKE_INSTALL_DATADIR}/icons"
    "${CMAKE_INSTALL_DATADIR}/icons/hicolor" "${CMAKE_INSTALL_DATADIR}/icons/hicolor/icon-theme.cache"
    "${CMAKE_INSTALL_DATADIR}/fraktalas" "${CMAKE_INSTALL_DATADIR}/fraktalas/demos"
    "${CMAKE_INSTALL_DATADIR}/fraktalas/gallery")
foreach(size ${FRAKTALAS_ICON_SIZES})
  list(APPEND FRAKTALAS_PREFIX_PATHS "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}"
       "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(CODE "set(FRAKTALAS_PREFIX_PATHS \"${FRAKTALAS_PREFIX_PATHS}\")
  set(FRAKTALAS_PREFIX_NOTE \"${CMAKE_BINARY_DIR}/install_prefix_note.txt\")")
install(SCRIPT cmake/InstallPrefixNote.cmake)

# Programs go to bin/, modules that the program loads at run time to FRAKTALAS_MODULE_DIR.
function(fraktalas_install_targets)
  install(TARGETS ${ARGN} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
          LIBRARY DESTINATION "${FRAKTALAS_MODULE_DIR}")
endfunction()
fraktalas_install_targets(fraktalas fraktalas_sdl fraktalas_export fraktalas_chooser_module)

# The man page and the icons need scdoc and ImageMagick: the builds that only run the program (the
# release and release-test presets) go without them, those that install it (install, deb, test)
# make them.
option(FRAKTALAS_DATA "Make and install the man page (scdoc) and the icons (ImageMagick)" ON)
if(FRAKTALAS_DATA)
  foreach(tool scdoc convert gzip)
    string(TOUPPER "FRAKTALAS_${tool}" variable)
    find_program(${variable} ${tool})
    if(NOT ${variable})
      message(FATAL_ERROR "${tool} is missing for the man page and the icons: run "
              "tools/ensure-deps.sh package, or configure with -DFRAKTALAS_DATA=OFF to build without them")
    endif()
  endforeach()
  include(cmake/InstallData.cmake)
else()
  message(STATUS "FRAKTALAS_DATA is OFF: no man page and no icons to install (the install and deb presets make them)")
endif()

install(FILES "${data}/${FRAKTALAS_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${data}/${FRAKTALAS_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${data}/${FRAKTALAS_APP_ID}.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
install(DIRECTORY demos/ DESTINATION "${CMAKE_INSTALL_DATADIR}/fraktalas/demos" FILES_MATCHING
        PATTERN "*.txt" PATTERN "*.json")
install(DIRECTORY gallery/ DESTINATION "${CMAKE_INSTALL_DATADIR}/fraktalas/gallery" FILES_MATCHING
        PATTERN "*.json")

install(SCRIPT cmake/RefreshCaches.cmake)

# `make uninstall`: removes what the last install wrote, by its manifest.
add_custom_target(uninstall
  COMMAND "${CMAKE_COMMAND}" "-DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}"
          -P "${CMAKE_SOURCE_DIR}/cmake/Uninstall.cmake"
  WORKING_DIRECTORY "${CMAKE_BINARY_DIR}" VERBATIM)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fraktalas)
set(CPACK_PACKAGE_VENDOR "fraktalas")
set(CPACK_PACKAGE_CONTACT "fraktalas developers <fraktalas@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "grow self-similar line fractals from a figure of vectors")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "You draw a small figure of vectors on a grid, and fraktalas \
replaces every vector of a contour by a scaled and turned copy of it, again and again, and shows \
the result in flowing colours. The user interface is in Lithuanian.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${FRAKTALAS_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "desktop-file-utils, shared-mime-info, hicolor-icon-theme")
set(CPACK_STRIP_FILES ON)
include(CPack)
