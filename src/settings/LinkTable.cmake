# The link table reaches the game as C++ string literals, one a cell. Every line is checked to be a product key,
# a portal code and an address, so that no text from outside can end a literal and become code.

# An address holds only the characters that a web address may hold unescaped, less [ and ].
set(MARIVELLE_LINK_CELL "^[ \t]*([A-Za-z0-9_]+)[ \t]+([A-Z]+)[ \t]+([A-Za-z0-9._~:/?#@!$&'()*+,;=%-]+)[ \t\r]*$")

# marivelle_link_cell(LITERALS LINE WHERE): appends the line to LITERALS as one literal, or stops, naming WHERE.
function(marivelle_link_cell literals line where)
  if(NOT line MATCHES "${MARIVELLE_LINK_CELL}")
    message(FATAL_ERROR "${where}: not a product key, a portal code and an address: ${line}")
  endif()
  set(${literals} "${${literals}}\n\"${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3}\\n\"" PARENT_SCOPE)
endfunction()

# marivelle_link_table(LITERALS FILE): appends each line of the file that is not blank.
function(marivelle_link_table literals file)
  file(READ ${file} text)
  set(number 0)
  # Line by line by hand, since CMake's lists would split a line at each semicolon.
  while(NOT text STREQUAL "")
    math(EXPR number "${number} + 1")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${text}" ${end} -1 text)
    endif()
    if(NOT line MATCHES "^[ \t\r]*$")
      marivelle_link_cell(${literals} "${line}" "${file}:${number}")
    endif()
  endwhile()
  set(${literals} "${${literals}}" PARENT_SCOPE)
endfunction()
