# Whether a Python can cut typefaces: the first python3 on the path may be one without fontTools.
function(marivelle_has_font_tools result candidate)
  execute_process(COMMAND ${candidate} -c "import fontTools.subset" RESULT_VARIABLE failed
                  OUTPUT_QUIET ERROR_QUIET)
  if(failed)
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_program(MARIVELLE_PYTHON python3 VALIDATOR marivelle_has_font_tools REQUIRED)

# marivelle_font(NAME FILE PACKAGE [FAMILY]): copies an installed font into the assets, with its licence.
# Given a FAMILY, it keeps only the letters that the game can show, under that name.
function(marivelle_font name file package)
  find_file(MARIVELLE_FONT_${package} ${file} REQUIRED
            PATHS /usr/share/fonts PATH_SUFFIXES opentype/lobstertwo truetype/andika)
  set(font ${MARIVELLE_ASSET_DIR}/fonts/${name})
  if(ARGC GREATER 3)
    set(cutter ${PROJECT_SOURCE_DIR}/tools/fonts/subset.py)
    add_custom_command(OUTPUT ${font}
                       COMMAND ${MARIVELLE_PYTHON} ${cutter} ${MARIVELLE_FONT_${package}} ${font} ${ARGV3}
                       DEPENDS ${MARIVELLE_FONT_${package}} ${cutter}
                       COMMENT "Cutting ${name} down to the letters that the game shows" VERBATIM)
    add_custom_target(font_${package} ALL DEPENDS ${font})
  else()
    configure_file(${MARIVELLE_FONT_${package}} ${font} COPYONLY)
  endif()
  set(licence /usr/share/doc/${package}/copyright)
  if(EXISTS ${licence})
    configure_file(${licence} ${font}.licence COPYONLY)
  endif()
endfunction()

marivelle_font(script.otf LobsterTwo-Bold.otf fonts-lobstertwo)
marivelle_font(plain.ttf Andika-Regular.ttf fonts-sil-andika "Marivelle Print")

# The game looks for them here, starting from its own folder.
install(DIRECTORY ${MARIVELLE_ASSET_DIR}/ DESTINATION share/marivelle)
