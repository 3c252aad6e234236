// platform/GlProgram — one linked GLSL program and its uniform locations.
// Supports:
//  [x] the same sources on OpenGL ES 3.0 ("#version 300 es") and desktop GL 3.3 core: the
//      version line is chosen here, so shader bodies are written once
//  [x] compile and link errors come back as text naming the program
//  [x] uniform locations looked up once and cached by name
#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <string>
#include <unordered_map>

namespace platform {

// Points float attribute `index` of the bound vertex array at `size` floats, `offset` bytes into
// each `Vertex` of the bound buffer.
template <class Vertex>
void SetFloatAttribute(GLuint index, GLint size, std::size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Builds from shader bodies (without a version line). On failure returns false and sets error.
  bool Build(const std::string& name, const std::string& vertexBody,
             const std::string& fragmentBody, bool gles, std::string* error);
  void Use() const { glUseProgram(program_); }
  // -1 for a uniform the compiler removed; setting it is then harmless.
  GLint Uniform(const char* name);

 private:
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace platform
