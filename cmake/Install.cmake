# What `cmake --install` places under the prefix, and the Debian package cpack makes of it:
#   bin/torqueloop
#   share/torqueloop/content     the authored content, read at run time
#   share/torqueloop/art         the sprites rasterised from content/art at build time
#   share/applications/torqueloop.desktop
#   share/icons/hicolor/<N>x<N>/apps/torqueloop.png and scalable/apps/torqueloop.svg
# The installed binary finds its content relative to itself (platform/DataPaths).
include(GNUInstallDirs)

set(TORQUE_ICON_SOURCE ${CMAKE_SOURCE_DIR}/packaging/torqueloop.svg)
set(TORQUE_ICON_SIZES 16 24 32 48 64 128 256 512)
set(torque_icon_outputs)
foreach(size IN LISTS TORQUE_ICON_SIZES)
  set(output ${CMAKE_BINARY_DIR}/icons/${size}x${size}/torqueloop.png)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --format=png --width=${size} --height=${size} --output=${output}
            ${TORQUE_ICON_SOURCE}
    DEPENDS ${TORQUE_ICON_SOURCE}
    COMMENT "Rasterising the ${size}x${size} icon"
    VERBATIM)
  list(APPEND torque_icon_outputs ${output})
  install(FILES ${output} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(torque_icons ALL DEPENDS ${torque_icon_outputs})

install(TARGETS torqueloop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Only what the game reads: the art sources became the sprites in art/, the notes are for
# authors, and the plain key list, the source of the encrypted SdkKeys.txt, never ships.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/torqueloop/content
        PATTERN "*.svg" EXCLUDE
        PATTERN "*.md" EXCLUDE
        PATTERN "*.plain.json" EXCLUDE)
install(DIRECTORY ${TORQUE_ART_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/torqueloop/art
        FILES_MATCHING PATTERN "*.png")
install(FILES ${CMAKE_SOURCE_DIR}/packaging/torqueloop.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TORQUE_ICON_SOURCE} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME torqueloop)
set(CPACK_PACKAGE_VENDOR "Torque Loop")
set(CPACK_PACKAGE_CONTACT "Torque Loop developers <torqueloop@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one-finger car game: drift for money, then drag race")
set(CPACK_PACKAGE_DESCRIPTION
    "Drift in circles on the home screen to earn money, then race an AI opponent down a drag strip: rev before the start, shift in the green zone, fire one nitro. Played with one finger, the mouse, the space bar or a game pad.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY torqueloop)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# dpkg-shlibdeps reads the binary's libraries and declares the packages that provide them; the
# GL libraries are opened at run time (by SDL and libepoxy), so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)
