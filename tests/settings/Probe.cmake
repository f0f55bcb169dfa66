# Configures and builds the settings in WORK with the link table TABLE, and prints the table that the game gets.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/probe -B ${WORK} -G Ninja -DSETTINGS=${SETTINGS}
                        -DMARIVELLE_OTHER_GAMES=${TABLE} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${WORK}/links COMMAND_ERROR_IS_FATAL ANY)
