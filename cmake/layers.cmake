# Most of the build's time would go into reading the same headers, so they are compiled once for each
# set of Qt modules.
function(telvo_precompiled_headers name)
    cmake_parse_arguments(arg "" "" "LINKS;HEADERS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <functional> <map> <memory> <optional> <span> <vector>
        <QDir> <QFile> <QObject> <QString> <QStringList> ${arg_HEADERS})
endfunction()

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
    if(NOT sources MATCHES "\\.cpp")
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE Qt6::${qt_module} ${ARGN})
    else()
        add_library(${name} STATIC ${sources})
        set_target_properties(${name} PROPERTIES AUTOMOC ON AUTORCC ON AUTOGEN_ORIGIN_DEPENDS OFF)
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC Qt6::${qt_module} ${ARGN})
        target_precompile_headers(${name} REUSE_FROM telvo_headers_${qt_module})
    endif()
    set_property(GLOBAL APPEND PROPERTY TELVO_LAYERS ${folder})
endfunction()
