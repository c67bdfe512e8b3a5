# The man page's keys from the program's own --help (app/session/key_help.cpp writes both): the "Keys:"
# block's headings become subsections and each key a term with what it does. Run as
#   cmake -DPROGRAM=fraktalas -DIN=page.scd.body -DOUT=page.scd -P ManKeys.cmake
# where IN holds the line %KEYS_FROM_HELP%; -DHELP=FILE reads the help from FILE instead (the
# test that adds a row to the tables).
if(DEFINED HELP)
  file(READ "${HELP}" help)
else()
  execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${PROGRAM} --help failed: ${failed}")
  endif()
endif()
string(FIND "${help}" "\nKeys:\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${PROGRAM} --help has no Keys block")
endif()
math(EXPR start "${start} + 7")
string(SUBSTRING "${help}" ${start} -1 keys)
string(FIND "${keys}" "\n\n" end)
if(NOT end EQUAL -1)
  string(SUBSTRING "${keys}" 0 ${end} keys)
endif()
# scdoc's markup characters, and CMake's list separator, taken literally.
string(REPLACE "\\" "\\\\" keys "${keys}")
string(REPLACE "*" "\\*" keys "${keys}")
string(REPLACE "_" "\\_" keys "${keys}")
string(REPLACE ";" "\\;" keys "${keys}")
string(REPLACE "\n" ";" lines "${keys}")

set(scd "")
set(open_term FALSE)  # a term whose text has not started yet
foreach(line IN LISTS lines)
  if(line MATCHES "^  ([^ ].*):$")  # a heading
    string(APPEND scd "\n## ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^    ([^ ].*[^ ])  +([^ ].*)$")  # keys and the start of their text
    string(APPEND scd "\n*${CMAKE_MATCH_1}*\n\t${CMAKE_MATCH_2}")
  elseif(line MATCHES "^    ([^ ].*[^ ])$")  # keys too long for their column
    string(APPEND scd "\n*${CMAKE_MATCH_1}*\n\t")
    set(open_term TRUE)
  elseif(line MATCHES "^ +([^ ].*)$")  # the text goes on
    if(open_term)
      string(APPEND scd "${CMAKE_MATCH_1}")
      set(open_term FALSE)
    else()
      string(APPEND scd " ${CMAKE_MATCH_1}")
    endif()
  else()
    message(FATAL_ERROR "a line of --help's Keys that is not understood: '${line}'")
  endif()
endforeach()
string(STRIP "${scd}" scd)

file(READ "${IN}" page)
string(REPLACE "%KEYS_FROM_HELP%" "${scd}" page "${page}")
file(WRITE "${OUT}.new" "${page}")
file(RENAME "${OUT}.new" "${OUT}")
