/*
 * Draws a source texture over a whole render texture with one strip of four vertices, uploaded
 * once in the constructor. Blit resolves the material's shader to a technique, gets the
 * destination's framebuffer from the texture cache, sets the program up for a full-target picture,
 * draws, has the cache read the result back and binds the caller's framebuffer again. A source
 * that is also the destination goes through copy_, which is kept between blits.
 */
#include "platform/backend/gl/detail/Blitter.h"

#include <string>

#include "platform/backend/gl/detail/MaterialUniforms.h"
#include "platform/backend/gl/detail/ProgramLibrary.h"
#include "platform/backend/gl/detail/TextureCache.h"
#include "platform/engine/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/RenderList.h"
#include "platform/render/RenderTexture.h"

namespace Platform::Gl {

Blitter::Blitter(ProgramLibrary& programs, TextureCache& textures)
    : programs_(programs), textures_(textures) {
  // The whole target in clip space, as a strip.
  const Color32 white(255, 255, 255, 255);
  // Clip positions from -1 to 1 go with texture coordinates from 0 to 1, so the source fills the
  // target exactly, its bottom row at the bottom.
  const RenderVertex quad[4] = {{{-1, -1, 0}, {0, 0}, white},
                                {{1, -1, 0}, {1, 0}, white},
                                {{-1, 1, 0}, {0, 1}, white},
                                {{1, 1, 0}, {1, 1}, white}};
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  DescribeVertexLayout();
  glBindVertexArray(0);
}

Blitter::~Blitter() {
  copy_.Free();
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

bool Blitter::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const Material* material, int pass) {
  // No material and a material without a shader both lead to the default technique, unblended.
  const Shader* shader = material != nullptr ? material->Shader().Get() : nullptr;
  Technique technique;
  technique.blend = ShaderBlend::Opaque;  // a plain copy
  if (shader != nullptr) technique = programs_.Resolve(shader);
  const bool blends = technique.blend != ShaderBlend::Opaque;
  RenderTarget* target = textures_.Target(destination, blends);
  if (target == nullptr) return false;
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);

  // OpenGL ES leaves the result undefined when a texture is sampled while it is attached to the
  // framebuffer being drawn into, so this case samples a copy.
  const bool self = source.Get() == static_cast<const Texture*>(destination.Get());
  if (self) {
    // A copy of the right size is used again; only its contents are renewed below.
    if (copy_.width != target->width || copy_.height != target->height) {
      std::string error;
      if (!copy_.Make(target->width, target->height, error)) {
        Debug::LogError("GL renderer: cannot blit a render texture onto itself: " + error);
        return false;
      }
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy_.framebuffer);
    glBlitFramebuffer(0, 0, target->width, target->height, 0, 0, target->width, target->height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }

  glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
  glViewport(0, 0, target->width, target->height);
  // State left by earlier drawing would otherwise cut the picture or hold back colour channels.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_DEPTH_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const Program& program = programs_.Get(technique);
  glUseProgram(program.id);
  // The quad is already in clip space, so neither matrix may move it.
  const Matrix4x4 identity = Matrix4x4::Identity();
  glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, &identity.m00);
  glUniformMatrix4fv(program.worldToCanvas, 1, GL_FALSE, &identity.m00);
  glUniform4f(program.mainTexST, 1, 1, 0, 0);
  glUniform3f(program.snap, 0, 1, 1);
  glUniform1f(program.clip, 0.0f);
  glUniform1f(program.alphaClip, -1.0f);
  // A negative pass is drawn as pass 0.
  glUniform1f(program.pass, pass > 0 ? static_cast<float>(pass) : 0.0f);
  glUniform4f(program.viewport, 0, 0, static_cast<float>(target->width),
              static_cast<float>(target->height));
  SetMaterialUniforms(program, material, nullptr, textures_);
  // The main texture is bound after SetMaterialUniforms, which is handed the texture cache too, so
  // that the source has the last word on unit 0. The copy takes over the source's filter, point or
  // linear.
  if (self) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, copy_.texture);
    const bool point = source->FilterMode() == FilterMode::Point;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  } else {
    textures_.Bind(source, 0);
  }
  ApplyBlend(technique.blend);
  glBindVertexArray(vertexArray_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  // Read back before the caller's framebuffer is bound again.
  textures_.ReadBack(destination);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return true;
}

}  // namespace Platform::Gl
