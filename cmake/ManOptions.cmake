# The man page's options from the option table, as the program's fraktalas_man_options prints
# them (app/cli/man_options.cpp). Run as
#   cmake -DPROGRAM=fraktalas_man_options -DIN=page.scd.body -DOUT=page.scd.options -P ManOptions.cmake
# where IN holds the line %OPTIONS_FROM_TABLE%; -DOPTIONS=FILE reads them from FILE instead (the
# test that adds a row to the table).
if(DEFINED OPTIONS)
  file(READ "${OPTIONS}" options)
else()
  execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE options RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${PROGRAM} failed: ${failed}")
  endif()
endif()
string(STRIP "${options}" options)
if(options STREQUAL "")
  message(FATAL_ERROR "no options to put into the man page")
endif()

file(READ "${IN}" page)
string(FIND "${page}" "%OPTIONS_FROM_TABLE%" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${IN} has no line %OPTIONS_FROM_TABLE%")
endif()
string(REPLACE "%OPTIONS_FROM_TABLE%" "${options}" page "${page}")
file(WRITE "${OUT}.new" "${page}")
file(RENAME "${OUT}.new" "${OUT}")
