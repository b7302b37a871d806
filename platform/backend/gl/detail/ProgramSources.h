#pragma once
// The built-in programs' GLSL ES 3.00 sources. Every program shares one vertex shader (which can
// put vertices on whole pixels, for glyphs) and a fragment prelude: vertex colour and UV in, the
// RectMask2D clip (hard, or soft over its softness) and the alpha clip of stencil writes applied
// by Emit. Uniforms named like a material
// property ("_Color") are filled from the material by that name; "u_" ones by the renderer.

#include <string>

namespace Platform::Gl {

enum class ProgramKind {
  Sprite,         // texture x vertex colour x "_Color" x "_RendererColor"
  Particle,       // the legacy particle look: 2 x vertex colour x "_TintColor" x texture
  Cutout,         // Sprite, dropping fragments below "_Cutoff"
  Silhouette,     // the picture's colour lerped from "_SilhouetteColor" by "_SilhouetteLerp"
  Blur,           // nine taps "_BlurSize" apart: along x in pass 0, along y in pass 1
  GlowReplace,    // the shape in "_GlowColor"
  GlowComposite,  // the blurred glow outside the sharp one, from the global glow textures
};
inline constexpr int kProgramKinds = 7;

const char* ProgramName(ProgramKind kind);
std::string VertexSource();
// The prelude every fragment program starts with (a content shader's own body follows it).
const char* FragmentPrelude();
std::string FragmentSource(ProgramKind kind);

}  // namespace Platform::Gl
