// The browser build's GL: WebGL 2 through emscripten's OpenGL ES 3.0 header, where the desktop
// build uses its GL loader. WebGL needs no loading, and the renderer calls only ES 3.0.
#pragma once

#include <GLES3/gl3.h>
