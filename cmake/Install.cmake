# The game finds its assets and the Java player classes relative to its own place.
install(TARGETS switchback RUNTIME DESTINATION bin)
install(DIRECTORY assets DESTINATION share/switchback)
install_jar(switchback-player DESTINATION share/switchback)

install(FILES cmake/switchback.desktop DESTINATION share/applications)
install(FILES assets/sprites/logo/icon.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME switchback.svg)
