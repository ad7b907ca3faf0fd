# Copies the shipped files from SOURCE into the program folder's DESTINATION.
#
# Users edit notes, pictures and language files in place. RECORD therefore lists what was laid out
# last time, and a file is replaced only while it is still exactly that.
cmake_minimum_required(VERSION 3.25)

set(laid_out "")
if(EXISTS "${RECORD}")
    file(READ "${RECORD}" laid_out)
endif()

set(record "")
file(GLOB_RECURSE names RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(name IN LISTS names)
    set(target "${DESTINATION}/${name}")
    file(MD5 "${SOURCE}/${name}" shipped)
    string(APPEND record "${shipped} ${name}\n")
    if(EXISTS "${target}")
        file(MD5 "${target}" present)
        string(FIND "${laid_out}" "${present} ${name}\n" untouched)
        if(present STREQUAL shipped OR untouched EQUAL -1)
            continue()
        endif()
    endif()
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(COPY_FILE "${SOURCE}/${name}" "${target}")
endforeach()
file(WRITE "${RECORD}" "${record}")
