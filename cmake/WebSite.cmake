# The browser build: the game's code as torqueloop.js + torqueloop.wasm, its content and sprites
# packed into torqueloop.data, and the page around them. scripts/web.sh copies the result into
# build-web/site/ with the manifest, the icons and the service worker.
add_executable(torqueloop src/main_web.cpp)
target_link_libraries(torqueloop PRIVATE torque_core torque_platform)
add_dependencies(torqueloop torque_art)
target_link_options(torqueloop PRIVATE
  -sUSE_SDL=0
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_torque_snapshot,_torque_press_target,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall
  # SDL2's Web Audio code calls these runtime functions; they come from a file because CMake
  # cannot pass their '$' through to the linker.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl2_audio_functions.json
  -lidbfs.js
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/storage.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/automation.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/sharpness.js"
  "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/clipboard.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
  "SHELL:--preload-file ${TORQUE_ART_DIR}@/art"
  # The art sources became the sprites in /art; the plain key list never ships.
  "SHELL:--exclude-file *.svg"
  "SHELL:--exclude-file *.plain.json")
# The package is made at link time, so a changed content file or script links again.
file(GLOB_RECURSE torque_content_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET torqueloop APPEND PROPERTY LINK_DEPENDS ${torque_content_files}
  ${torque_art_outputs} ${CMAKE_SOURCE_DIR}/web/storage.js ${CMAKE_SOURCE_DIR}/web/automation.js
  ${CMAKE_SOURCE_DIR}/web/sharpness.js ${CMAKE_SOURCE_DIR}/web/clipboard.js)
