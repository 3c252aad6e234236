# Turns the art sources in content/art into the textures the game loads: every SVG under
# content/art/ui becomes ${CMAKE_BINARY_DIR}/art/<name>.png, and the sprite name the UI uses is
# the file name without its extension. The target torque_art builds them all.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(TORQUE_ART_DIR ${CMAKE_BINARY_DIR}/art)
file(GLOB_RECURSE torque_art_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/art/ui/*.svg)
set(torque_art_outputs)
foreach(source IN LISTS torque_art_sources)
  get_filename_component(sprite ${source} NAME_WE)
  set(output ${TORQUE_ART_DIR}/${sprite}.png)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TORQUE_ART_DIR}
    COMMAND ${RSVG_CONVERT} --format=png --output=${output} ${source}
    DEPENDS ${source}
    COMMENT "Rasterising sprite ${sprite}"
    VERBATIM)
  list(APPEND torque_art_outputs ${output})
endforeach()
add_custom_target(torque_art ALL DEPENDS ${torque_art_outputs})

# The front end finds the sprites and the UI font here unless told otherwise.
if(TARGET torque_platform)
  get_target_property(torque_platform_type torque_platform TYPE)
  if(NOT torque_platform_type STREQUAL "INTERFACE_LIBRARY")
    target_compile_definitions(torque_platform PUBLIC
      TORQUE_ART_DIR="${TORQUE_ART_DIR}"
      TORQUE_CONTENT_DIR="${CMAKE_SOURCE_DIR}/content"
      TORQUE_FONT_FILE="${CMAKE_SOURCE_DIR}/content/fonts/DejaVuSans-Bold.ttf")
    add_dependencies(torque_platform torque_art)
  endif()
endif()
