# Runs lupdate on a copy of each .ts file and fails when that would change it: a text of the
# sources missing from the file, or one the sources no longer have. Fails too on a message left
# unfinished, vanished or obsolete.
#   cmake -DLUPDATE=... -DOPTIONS=... -DTS_FILES=... -DSOURCES=<list file> -DWORK=<folder> -P ...
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(faults "")
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    file(COPY ${ts} DESTINATION ${WORK})
    execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${SOURCES} -ts ${WORK}/${name}
        OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE failed)
    if(failed)
        list(APPEND faults "lupdate failed on ${name}: ${report}")
        continue()
    endif()
    file(READ ${ts} committed)
    file(READ ${WORK}/${name} updated)
    if(NOT committed STREQUAL updated)
        list(APPEND faults "${name} is behind the sources (${report}); build the target "
            "update_translations and translate what it adds")
    endif()
    string(REGEX MATCHALL "type=\"(unfinished|vanished|obsolete)\"" unfinished "${updated}")
    list(LENGTH unfinished count)
    if(count GREATER 0)
        list(APPEND faults "${name} has ${count} messages unfinished, vanished or obsolete")
    endif()
endforeach()
if(faults)
    string(JOIN "\n" faults ${faults})
    message(FATAL_ERROR "${faults}")
endif()
