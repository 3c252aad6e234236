/*
 * Compiles a vertex and a fragment body under a shared version header, links them and keeps the
 * program until destruction. Call Build once, before Uniform, because cached locations are never
 * cleared.
 */
#include "platform/GlProgram.h"

#include <vector>

namespace platform {
namespace {

GLuint Compile(GLenum type, const std::string& source, const std::string& label,
               std::string* error) {
  GLuint shader = glCreateShader(type);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    *error = label + ": " + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const std::string& name, const std::string& vertexBody,
                      const std::string& fragmentBody, bool gles, std::string* error) {
  // The version line must come first, and ES fragment shaders have no default float precision.
  const std::string header =
      gles ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
  GLuint vs = Compile(GL_VERTEX_SHADER, header + vertexBody, name + " vertex shader", error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, header + fragmentBody, name + " fragment shader", error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    *error = name + " program: " + log;
    // program_ stays set, and the destructor deletes it.
    return false;
  }
  return true;
}

GLint GlProgram::Uniform(const char* name) {
  auto it = uniforms_.find(name);
  if (it != uniforms_.end()) return it->second;
  const GLint location = glGetUniformLocation(program_, name);
  // A missing uniform's -1 is cached too, so its name is looked up once.
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace platform
