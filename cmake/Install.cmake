# What `make install` and `make deb` put on a machine: the program, its man page, its menu entry
# with an icon grown by the program itself, the AppStream metainfo, the MIME type of design files
# and the demos. The modules fraktalas-sdl.so and fraktalas-export.so are installed beside their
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

find_program(FRAKTALAS_SCDOC scdoc REQUIRED)
find_program(FRAKTALAS_CONVERT convert REQUIRED)
find_program(FRAKTALAS_GZIP gzip REQUIRED)

set(data "${CMAKE_BINARY_DIR}/data")
file(MAKE_DIRECTORY "${data}/icons")

# The man page, from scdoc, compressed as Debian keeps man pages.
configure_file(data/fraktalas.1.scd.in "${data}/fraktalas.1.scd" @ONLY)
add_custom_command(OUTPUT "${data}/fraktalas.1.gz"
  COMMAND sh -c "'${FRAKTALAS_SCDOC}' < fraktalas.1.scd | '${FRAKTALAS_GZIP}' -9n > fraktalas.1.gz"
  DEPENDS "${data}/fraktalas.1.scd" WORKING_DIRECTORY "${data}" VERBATIM)

configure_file(data/fraktalas.metainfo.xml.in "${data}/${FRAKTALAS_APP_ID}.metainfo.xml" @ONLY)
configure_file(data/fraktalas.desktop "${data}/${FRAKTALAS_APP_ID}.desktop" COPYONLY)
configure_file(data/fraktalas-mime.xml "${data}/${FRAKTALAS_APP_ID}.xml" COPYONLY)

# The icon: the figure that the tree demo grows, as the program draws it, cut square around the
# figure and scaled down; its lines are thickened first so that they survive the scaling.
set(figure "${data}/icons/figure.png")
add_custom_command(OUTPUT "${figure}"
  COMMAND fraktalas --headless --script "${FRAKTALAS_ICON_DEMO}" --screenshot "${figure}"
  DEPENDS fraktalas "${FRAKTALAS_ICON_DEMO}" VERBATIM)
set(FRAKTALAS_ICONS)
foreach(size ${FRAKTALAS_ICON_SIZES})
  math(EXPR thickness "(192 + ${size} - 1) / ${size}")
  set(icon "${data}/icons/fraktalas-${size}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND "${FRAKTALAS_CONVERT}" "${figure}" -trim +repage -background black -gravity center
            -extent 460x460 -morphology Dilate "Square:${thickness}" -resize "${size}x${size}"
            -strip "PNG32:${icon}"
    DEPENDS "${figure}" VERBATIM)
  list(APPEND FRAKTALAS_ICONS "${icon}")
endforeach()

add_custom_target(fraktalas_data ALL DEPENDS "${data}/fraktalas.1.gz" ${FRAKTALAS_ICONS})

# Programs go to bin/, modules that the program loads at run time to FRAKTALAS_MODULE_DIR.
function(fraktalas_install_targets)
  install(TARGETS ${ARGN} RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}"
          LIBRARY DESTINATION "${FRAKTALAS_MODULE_DIR}")
endfunction()
fraktalas_install_targets(fraktalas)

install(FILES "${data}/fraktalas.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${data}/${FRAKTALAS_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${data}/${FRAKTALAS_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${data}/${FRAKTALAS_APP_ID}.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages")
foreach(size ${FRAKTALAS_ICON_SIZES})
  install(FILES "${data}/icons/fraktalas-${size}.png" RENAME fraktalas.png
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(DIRECTORY demos/ DESTINATION "${CMAKE_INSTALL_DATADIR}/fraktalas/demos" FILES_MATCHING
        PATTERN "*.txt" PATTERN "*.json")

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
