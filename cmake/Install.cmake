# The programs find share/torvane beside their bin folder, so an installed tree runs from anywhere.
install(TARGETS torvane torvane-server RUNTIME DESTINATION bin)

# The build tree only links to the hand-written data.
list(JOIN TORVANE_DATA_FOLDERS "|" linked)
install(DIRECTORY ${TORVANE_SHARE}/ DESTINATION share/torvane REGEX "/share/torvane/(${linked}|\\.baked)$" EXCLUDE)
install(DIRECTORY resources/ DESTINATION share/torvane)

install(FILES cmake/torvane.desktop DESTINATION share/applications)
install(FILES ${TORVANE_SHARE}/images/appIcon@2x.png DESTINATION share/icons/hicolor/256x256/apps RENAME torvane.png)
