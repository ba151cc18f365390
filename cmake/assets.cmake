# The programs look for their files beside their own folder: in assets/ of the build tree, and in
# share/isle-of-sixteen/ once installed.
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/assets")
foreach(entry art audio settings.json)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets/${entry}" "${PROJECT_BINARY_DIR}/assets/${entry}" SYMBOLIC)
endforeach()

install(DIRECTORY assets/art DESTINATION share/isle-of-sixteen)
install(DIRECTORY assets/audio/effects assets/audio/music DESTINATION share/isle-of-sixteen/audio)
install(FILES assets/settings.json DESTINATION share/isle-of-sixteen)
