# The programs read everything from share/torvane beside their bin folder. The baker writes the art there; the
# hand-written data is linked in, so that an edit shows at the next start without a build.
set(TORVANE_SHARE ${CMAKE_BINARY_DIR}/share/torvane)
file(MAKE_DIRECTORY ${TORVANE_SHARE})
file(GLOB TORVANE_DATA_FOLDERS CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_SOURCE_DIR}/resources/*)
foreach(folder ${TORVANE_DATA_FOLDERS})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/resources/${folder} ${TORVANE_SHARE}/${folder} SYMBOLIC)
endforeach()
