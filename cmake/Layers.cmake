# The layers of src/: each folder is one static library whose link dependencies are the layers
# below it. torque_layer(NAME DEPS ...) makes the library torque_NAME from src/NAME/ and records
# which folders NAME may include: itself and, through its DEPS, every layer below. The record
# (layers.txt in the build folder) is what the include test reads, so the order is written once,
# here in the calls of the top-level CMakeLists.txt.

function(torque_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  set(target torque_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src /usr/include/stb)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  else()
    # A layer with no sources yet still links, so the tree configures at every step.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
  set(allowed ${name})
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^torque_(.+)$")
      get_property(below GLOBAL PROPERTY TORQUE_LAYER_${CMAKE_MATCH_1})
      if(NOT below)
        message(FATAL_ERROR "layer ${name}: ${dep} must be declared before the layers above it")
      endif()
      list(APPEND allowed ${below})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY TORQUE_LAYER_${name} ${allowed})
  set_property(GLOBAL APPEND PROPERTY TORQUE_LAYERS ${name})
endfunction()

# One line per layer: the folder, then every folder it may include.
function(torque_write_layer_order)
  get_property(layers GLOBAL PROPERTY TORQUE_LAYERS)
  set(text "")
  foreach(layer IN LISTS layers)
    get_property(allowed GLOBAL PROPERTY TORQUE_LAYER_${layer})
    list(JOIN allowed " " joined)
    string(APPEND text "${layer}: ${joined}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${text}")
endfunction()
