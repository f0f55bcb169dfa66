# Renders one recipe file into OUTPUT, by way of a cache keyed on the content of everything it is made from.
cmake_minimum_required(VERSION 3.25)

set(cache ${CMAKE_CURRENT_LIST_DIR}/../build/cache/sound)
if(NOT "$ENV{MARIVELLE_CACHE}" STREQUAL "")
  set(cache $ENV{MARIVELLE_CACHE}/sound)
endif()

file(SIZE ${BANK} key)
foreach(input IN LISTS RECIPE SCORE COMMON_INPUTS)
  file(SHA256 ${input} hash)
  string(SHA256 key "${key}${hash}")
endforeach()
cmake_path(GET RECIPE STEM name)
set(entry ${cache}/${name}-${key})

if(NOT EXISTS ${entry})
  # Other builds may share the cache, so an entry is made aside and appears whole, by a rename.
  string(SHA1 builder ${OUTPUT})
  set(draft ${cache}/draft-${name}-${builder})
  file(REMOVE_RECURSE ${draft})
  file(MAKE_DIRECTORY ${draft})
  if(SCORE)
    execute_process(COMMAND ${ABC2MIDI} ${SCORE} -o ${name}.mid OUTPUT_VARIABLE log COMMAND_ERROR_IS_FATAL ANY)
    # It only warns of a bar of the wrong length, which would put the voices out of step.
    if(log MATCHES "Error|Warning")
      message(FATAL_ERROR "${SCORE}:\n${log}")
    endif()
  endif()
  execute_process(COMMAND ${SOUNDC} ${RECIPE} ${BANK} . ${draft} COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME ${draft} ${entry} RESULT lost_to_another_build)
  file(REMOVE_RECURSE ${draft})
endif()

file(MAKE_DIRECTORY ${OUTPUT})
file(GLOB recordings RELATIVE ${entry} ${entry}/*.ogg)
foreach(recording IN LISTS recordings)
  file(COPY_FILE ${entry}/${recording} ${OUTPUT}/${recording})
endforeach()
