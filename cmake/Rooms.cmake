set(TORVANE_COMMON_HEADERS <algorithm> <any> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>
    <nlohmann/json_fwd.hpp>)

# Precompiles the common headers, and any further ones given, for a target.
function(torvane_precompile target)
    target_precompile_headers(${target} PRIVATE ${TORVANE_COMMON_HEADERS} ${ARGN})
endfunction()

# Lets a target use what another has precompiled. That may include our own headers, so they count as dependencies.
function(torvane_reuse_precompiled target source)
    target_precompile_headers(${target} REUSE_FROM ${source})
    target_compile_options(${target} PRIVATE -fpch-deps)
endfunction()

# torvane_room(<folder> [HOT] [USES <room>...] [LINKS <library>...] [PRECOMPILE <header>... | REUSE <target>])
#
# Makes the library torvane_<folder> of every source below <folder>. Its files may include only from the folder
# itself, from base and from the rooms after USES: anything else fails the build. A HOT room is optimised even in a
# debug build, because tests spend their time in it.
function(torvane_room folder)
    cmake_parse_arguments(ROOM "HOT" "REUSE" "USES;LINKS;PRECOMPILE" ${ARGN})
    set(directory ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp ${directory}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    string(REPLACE "/" "_" target torvane_${folder})

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${target}.checked)
    set(allowed ${folder} base ${ROOM_USES})
    add_custom_command(OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DDIRECTORY=${directory} "-DALLOWED=${allowed}" -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${checked}
        DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake COMMENT "Checking the includes of ${folder}" VERBATIM)
    add_custom_target(${target}_includes DEPENDS ${checked})

    add_library(${target} ${TORVANE_ROOM_KIND} ${sources})
    add_dependencies(${target} ${target}_includes)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    if(NOT folder STREQUAL "base")
        list(APPEND ROOM_USES base)
    endif()
    list(TRANSFORM ROOM_USES REPLACE "/" "_")
    list(TRANSFORM ROOM_USES PREPEND torvane_)
    target_link_libraries(${target} PUBLIC ${ROOM_USES} PRIVATE ${ROOM_LINKS})
    if(ROOM_REUSE)
        torvane_reuse_precompiled(${target} ${ROOM_REUSE})
    else()
        torvane_precompile(${target} ${ROOM_PRECOMPILE})
    endif()
    if(ROOM_HOT)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
endfunction()
