# marivelle_font(NAME FILE PACKAGE): copies an installed font into the assets, with its licence.
function(marivelle_font name file package)
  find_file(MARIVELLE_FONT_${package} ${file} REQUIRED
            PATHS /usr/share/fonts PATH_SUFFIXES opentype/lobstertwo truetype/andika)
  configure_file(${MARIVELLE_FONT_${package}} ${MARIVELLE_ASSET_DIR}/fonts/${name} COPYONLY)
  set(licence /usr/share/doc/${package}/copyright)
  if(EXISTS ${licence})
    configure_file(${licence} ${MARIVELLE_ASSET_DIR}/fonts/${name}.licence COPYONLY)
  endif()
endfunction()

marivelle_font(script.otf LobsterTwo-Bold.otf fonts-lobstertwo)
marivelle_font(plain.ttf Andika-Regular.ttf fonts-sil-andika)

# The game looks for them here, starting from its own folder.
install(DIRECTORY ${MARIVELLE_ASSET_DIR}/ DESTINATION share/marivelle)
