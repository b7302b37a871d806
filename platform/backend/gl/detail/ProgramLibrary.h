#pragma once
// The built-in programs and what each shader draws with. Every program is built when the library
// is made; one that does not compile or link is logged with the driver's message, and the shaders
// that use it draw with the default (sprite) program instead. Without the default program nothing
// can be drawn: Ready() is false.
//
// Shaders and programs (blending always as the shader's definition says):
//   sprite      "Sprites/Default", "UI/Default", "Unlit/Texture", "Unlit/Color",
//               "Unlit/Transparent", "Standard", "Particles/Standard Unlit", "Sprites/Mask"
//   particle    "Legacy Shaders/Particles/Alpha Blended", "Legacy Shaders/Particles/Additive"
//   cutout      "Unlit/Transparent Cutout"
//   sprite, where the stencil holds "_Stencil":      "Sprites/Masked", "Skeleton/Masked"
//   sprite, writing "_StencilMask" and no colour:    "Stencil/Fill"
//   sprite, where the stencil holds "_StencilMask":  "Stencil/Stroke"
//   silhouette  "Sprites/Silhouette"     blur "Hidden/Blur"
//   glow        "Hidden/GlowReplace", "Hidden/GlowComposite"
// A shader that content defined with a program of its own (Shader::Define) draws with that
// program, built the first time the shader is drawn, blending as the shader says; one that does
// not compile or link is logged once with the driver's message. Any other shader draws with the
// sprite program: one that content defined without a program (or with one that failed) blending
// as it says and with one warning naming it; the engine's stand-in for an unknown name (warned
// about when it was looked up) with alpha blending.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backend/gl/detail/Gles.h"
#include "platform/backend/gl/detail/ProgramSources.h"
#include "platform/render/Shader.h"

namespace Platform::Gl {

enum class StencilUse { None, Write, Test };

// What a shader draws with: a program and the fixed state around it.
struct Program;

struct Technique {
  ProgramKind program = ProgramKind::Sprite;
  const Program* own = nullptr;  // a content shader's own program, which stands in for `program`
  ShaderBlend blend = ShaderBlend::Alpha;
  StencilUse stencil = StencilUse::None;
  int stencilProperty = 0;  // the property that holds the stencil value
  bool colorWrite = true;
  friend bool operator==(const Technique&, const Technique&) = default;
};

// A material property the program reads, by its property id.
struct ProgramUniform {
  int nameId = 0;
  GLint location = -1;
  GLenum type = 0;
  GLint unit = -1;  // samplers: the texture unit
};

struct Program {
  GLuint id = 0;
  ProgramKind kind = ProgramKind::Sprite;
  // The renderer's uniforms (-1 when the program has no use for one).
  GLint worldToClip = -1, worldToCanvas = -1, mainTexST = -1, snap = -1, clipRect = -1,
        clipSoftness = -1, clip = -1, alphaClip = -1, pass = -1, viewport = -1;
  std::vector<ProgramUniform> properties;  // "_MainTex" (unit 0) is not among them
};

// Points the bound vertex array's attributes at RenderVertex's fields in the bound buffer (the
// programs read position, UV and colour at locations 0, 1 and 2).
void DescribeVertexLayout();
// The blending the SDL renderer and the CPU blit use: alpha over (the alpha channel adds up as
// SDL's does), additive (alpha kept), or none.
void ApplyBlend(ShaderBlend blend);

class ProgramLibrary {
 public:
  // `fragmentOverrides` replaces the fragment shaders of some programs (tests give sources that
  // do not compile).
  explicit ProgramLibrary(std::map<ProgramKind, std::string> fragmentOverrides = {});
  ~ProgramLibrary();
  ProgramLibrary(const ProgramLibrary&) = delete;
  ProgramLibrary& operator=(const ProgramLibrary&) = delete;

  bool Ready() const noexcept { return programs_[0] != nullptr; }
  // The program of `kind`, or the default one when it was not built. Needs Ready().
  const Program& Get(ProgramKind kind) const;
  // The technique's own program, else its kind's.
  const Program& Get(const Technique& technique) const {
    return technique.own != nullptr ? *technique.own : Get(technique.program);
  }
  bool Built(ProgramKind kind) const noexcept {
    return programs_[static_cast<std::size_t>(kind)] != nullptr;
  }
  // What `shader` draws with; none draws as "Sprites/Default".
  Technique Resolve(const Shader* shader);

 private:
  std::unique_ptr<Program> Build(ProgramKind kind, const std::string& name,
                                 const std::string& fragment);
  // The content shader's own program, built on first use (null when it does not build).
  const Program* Own(const Shader& shader);

  std::array<std::unique_ptr<Program>, kProgramKinds> programs_;
  // By shader name: the source it was built from and the program.
  std::unordered_map<std::string, std::pair<std::string, std::unique_ptr<Program>>> own_;
  // Per shader object: its name when resolved (a destroyed shader's address can come back).
  std::unordered_map<const Shader*, std::pair<std::string, Technique>> resolved_;
  std::unordered_set<std::string> warned_;
};

}  // namespace Platform::Gl
