# Plays the same seed of the soak twice and fails unless both runs pass and end with the same state hash.
# cmake -DPLAYTEST=path/to/playtest -DSEED=N -P SameSeedSameHash.cmake
foreach(run first second)
    execute_process(COMMAND "${PLAYTEST}" soak --seed ${SEED} --minutes 1
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ${run} run of seed ${SEED} failed (${result}):\n${output}\n${errors}")
    endif()
    string(REGEX MATCH "state hash [0-9a-f]+" hash "${output}")
    if(NOT hash)
        message(FATAL_ERROR "the ${run} run of seed ${SEED} printed no state hash:\n${output}")
    endif()
    set(${run} "${hash}")
endforeach()
if(NOT first STREQUAL second)
    message(FATAL_ERROR "seed ${SEED} gave two states: ${first}, then ${second}")
endif()
message(STATUS "seed ${SEED}: ${first} on both runs")
