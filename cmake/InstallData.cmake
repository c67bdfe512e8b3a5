# The man page and the icons of the menu entry, made at build time and installed; included by
# cmake/Install.cmake when FRAKTALAS_DATA is on.
file(MAKE_DIRECTORY "${data}/icons")

# The man page, from scdoc, compressed as Debian keeps man pages; its options are the option
# table's (cmake/ManOptions.cmake), its keys the program's own --help (cmake/ManKeys.cmake).
configure_file(data/fraktalas.1.scd.in "${data}/fraktalas.1.scd.body" @ONLY)
add_custom_command(OUTPUT "${data}/fraktalas.1.scd"
  COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:fraktalas_man_options>"
          "-DIN=${data}/fraktalas.1.scd.body" "-DOUT=${data}/fraktalas.1.scd.options"
          -P "${PROJECT_SOURCE_DIR}/cmake/ManOptions.cmake"
  COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:fraktalas>" "-DIN=${data}/fraktalas.1.scd.options"
          "-DOUT=${data}/fraktalas.1.scd" -P "${PROJECT_SOURCE_DIR}/cmake/ManKeys.cmake"
  DEPENDS fraktalas fraktalas_man_options "${data}/fraktalas.1.scd.body"
          "${PROJECT_SOURCE_DIR}/cmake/ManOptions.cmake" "${PROJECT_SOURCE_DIR}/cmake/ManKeys.cmake"
  VERBATIM)
add_custom_command(OUTPUT "${data}/fraktalas.1.gz"
  COMMAND sh -c "'${FRAKTALAS_SCDOC}' < fraktalas.1.scd | '${FRAKTALAS_GZIP}' -9n > fraktalas.1.gz"
  DEPENDS "${data}/fraktalas.1.scd" WORKING_DIRECTORY "${data}" VERBATIM)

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

install(FILES "${data}/fraktalas.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
foreach(size ${FRAKTALAS_ICON_SIZES})
  install(FILES "${data}/icons/fraktalas-${size}.png" RENAME fraktalas.png
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
