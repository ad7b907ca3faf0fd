# The C++ files of a folder and of the folders in it.
function(telvo_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Makes a folder of src/ a library (dialogs/room becomes telvo_dialogs_room) on one Qt module and on
# the layers that it may include.
function(telvo_layer folder qt_module)
    string(REPLACE "/" "_" name "telvo_${folder}")
    telvo_sources(sources ${folder})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    list(TRANSFORM ARGN PREPEND telvo_)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::${qt_module} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY TELVO_LAYERS ${folder})
endfunction()
