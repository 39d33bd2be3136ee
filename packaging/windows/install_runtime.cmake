# Installs what the program loads at run time besides itself: Qt's plugins into the folders
# beside the program where Qt looks for them, and the DLLs that the program and the plugins load
# and those that these load in turn, as objdump reads their imports: Qt's and the MinGW runtime's.
# Windows' own DLLs are on every Windows machine and stay out. (CMake's own
# file(GET_RUNTIME_DEPENDENCIES) looks for Qt6Core.dll as qt6core.dll, which a Linux file system
# does not find.) `cmake --install` runs it after setting program, platform_plugin, style_plugin,
# dll_folders (where the DLLs lie), objdump and strip.
cmake_policy(VERSION 3.25)

# Every DLL in the folders, by its name in lower case, as Windows matches names.
foreach(folder ${dll_folders})
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll ${dlls})
        get_filename_component(name ${dll} NAME)
        string(TOLOWER ${name} name)
        if(NOT DEFINED dll_${name})
            set(dll_${name} ${dll})
        endif()
    endforeach()
endforeach()

set(to_read ${program} ${platform_plugin} ${style_plugin})
set(needed "")
while(to_read)
    list(POP_FRONT to_read file)
    execute_process(COMMAND ${objdump} -p ${file} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
    list(TRANSFORM imports REPLACE "DLL Name: " "")
    foreach(name ${imports})
        string(TOLOWER ${name} name)
        if(DEFINED dll_${name} AND NOT dll_${name} IN_LIST needed)
            list(APPEND needed ${dll_${name}})
            list(APPEND to_read ${dll_${name}})
        endif()
    endforeach()
endwhile()

# Installs a file into a folder of the install; stripped of its symbols like the program when
# the install strips (`cmake --install --strip`, and CPack here).
function(install_stripped file folder)
    file(INSTALL ${file} DESTINATION ${CMAKE_INSTALL_PREFIX}/${folder})
    if(CMAKE_INSTALL_DO_STRIP)
        get_filename_component(name ${file} NAME)
        execute_process(COMMAND ${strip} $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}/${name}
            COMMAND_ERROR_IS_FATAL ANY)
    endif()
endfunction()

install_stripped(${platform_plugin} platforms)
install_stripped(${style_plugin} styles)
foreach(dll ${needed})
    install_stripped(${dll} .)
endforeach()
