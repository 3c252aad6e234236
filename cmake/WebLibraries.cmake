# The browser build's libraries, under the same target names the desktop build finds: the C
# libraries scripts/web_libs.sh built with emscripten (one folder per source package under
# TORQUE_WEB_LIBS), and the header-only ones taken from the machine's own Debian packages.
set(TORQUE_WEB_LIBS "" CACHE PATH "Folder of the libraries built by scripts/web_libs.sh")
if(NOT IS_DIRECTORY "${TORQUE_WEB_LIBS}/libsdl2")
  message(FATAL_ERROR "TORQUE_WEB_LIBS (${TORQUE_WEB_LIBS}) holds no libraries: build the page "
                      "with scripts/web.sh")
endif()

# The game's code as the desktop compiles it: with exceptions (emscripten leaves them off), and
# without the warnings only this clang gives, so what builds on the desktop builds here: the
# coroutines it has only as std::experimental (see engine/Coroutine.h), private fields the
# desktop compiler does not check, and system folders on the command line (headers only here).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-unused-private-field
  -Wno-absolute-paths)
add_link_options(-fexceptions)

# Only the header-only packages, not the rest of /usr/include, may be seen by the browser build.
set(torque_host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(package nlohmann glm)
  file(MAKE_DIRECTORY ${torque_host_headers})
  file(CREATE_LINK /usr/include/${package} ${torque_host_headers}/${package} SYMBOLIC)
endforeach()

function(torque_web_library target package)
  add_library(${target} INTERFACE IMPORTED)
  set(archives)
  foreach(archive IN LISTS ARGN)
    list(APPEND archives ${TORQUE_WEB_LIBS}/${package}/lib/${archive})
  endforeach()
  target_link_libraries(${target} INTERFACE ${archives})
  target_include_directories(${target} INTERFACE ${TORQUE_WEB_LIBS}/${package}/include)
endfunction()

torque_web_library(SQLite::SQLite3 sqlite3 libsqlite3.a)
torque_web_library(OpenSSL::Crypto openssl libcrypto.a)
torque_web_library(torque_web_freetype freetype libfreetype.a)
torque_web_library(torque_web_sdl2_ttf libsdl2-ttf libSDL2_ttf.a)
torque_web_library(PkgConfig::SDL2 libsdl2 libSDL2.a)
target_include_directories(PkgConfig::SDL2 INTERFACE ${TORQUE_WEB_LIBS}/libsdl2/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE torque_web_sdl2_ttf torque_web_freetype)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${torque_host_headers})
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE ${torque_host_headers})

# WebGL 2 is OpenGL ES 3.0; the renderer's <epoxy/gl.h> becomes the ES 3.0 header.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
target_include_directories(PkgConfig::EPOXY INTERFACE ${CMAKE_SOURCE_DIR}/src/platform/web)
target_link_options(PkgConfig::EPOXY INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
