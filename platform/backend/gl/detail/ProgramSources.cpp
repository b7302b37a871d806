/*
 * Holds the GLSL ES 3.00 text of the built-in programs. One vertex shader serves them all, and
 * each fragment shader is the shared prelude followed by a short body that works out a colour and
 * hands it to Emit for clipping and the alpha test. Uniform prefixes matter: ProgramLibrary reads
 * a leading underscore as a material property, while the renderer sets the "u_" ones itself.
 */
#include "platform/backend/gl/detail/ProgramSources.h"

namespace Platform::Gl {

namespace {

// The #version directive must open the source, so the text starts right after the parenthesis.
// Coverage fades inwards from the clip edge: 3 units inside with softness 12 gives 0.25. Emit
// tests alpha after clipping, so any positive `u_alphaClip` also drops pixels that were clipped
// away, and a negative one drops nothing.
constexpr const char* kPrelude = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_canvas;
uniform sampler2D _MainTex;
uniform vec4 u_clipRect;      // x min, y min, x max, y max in the root canvas's space
uniform vec2 u_clipSoftness;  // soft edge widths; 0 cuts hard
uniform float u_clip;         // 1 while a RectMask2D clips
uniform float u_alphaClip;    // fragments below this alpha are dropped
out vec4 fragColor;

float Coverage(float inside, float softness) {
  return softness > 0.0 ? clamp(inside / softness, 0.0, 1.0) : step(0.0, inside);
}

void Emit(vec4 color) {
  if (u_clip > 0.5) {
    vec2 inside = min(v_canvas - u_clipRect.xy, u_clipRect.zw - v_canvas);
    color.a *= Coverage(inside.x, u_clipSoftness.x) * Coverage(inside.y, u_clipSoftness.y);
  }
  if (color.a < u_alphaClip) discard;
  fragColor = color;
}
)";

constexpr const char* kSprite = R"(
uniform vec4 _Color;
uniform vec4 _RendererColor;
void main() { Emit(texture(_MainTex, v_uv) * v_color * _Color * _RendererColor); }
)";

// The factor 2 cancels the half-grey default of "_TintColor": 2 * 0.5 = 1 leaves the vertex colour
// and texture as they are.
constexpr const char* kParticle = R"(
uniform vec4 _TintColor;
void main() { Emit(2.0 * v_color * _TintColor * texture(_MainTex, v_uv)); }
)";

// The cutoff is tested before Emit applies a soft clip edge. Alpha 0.8 with cutoff 0.5 and
// coverage 0.5 passes and comes out as 0.4 instead of being cut.
constexpr const char* kCutout = R"(
uniform vec4 _Color;
uniform float _Cutoff;
void main() {
  vec4 color = texture(_MainTex, v_uv) * v_color * _Color;
  if (color.a < _Cutoff) discard;
  Emit(color);
}
)";

// A lerp of 0 gives the flat silhouette colour and 1 the picture's own; alpha comes from the
// picture either way, so the shape stays.
constexpr const char* kSilhouette = R"(
uniform vec4 _Color;
uniform float _SilhouetteLerp;
uniform vec4 _SilhouetteColor;
void main() {
  vec4 picture = texture(_MainTex, v_uv);
  vec3 rgb = mix(_SilhouetteColor.rgb, picture.rgb, clamp(_SilhouetteLerp, 0.0, 1.0));
  Emit(vec4(rgb, picture.a) * v_color * _Color);
}
)";

// Blurs along one axis per pass: x while `u_pass` is below 0.5, otherwise y. The centre weight
// plus twice the four side weights adds up to 1, so brightness is kept.
constexpr const char* kBlur = R"(
uniform vec4 _BlurSize;
uniform float u_pass;
void main() {
  vec2 d = u_pass < 0.5 ? vec2(_BlurSize.x, 0.0) : vec2(0.0, _BlurSize.y);
  vec4 sum = texture(_MainTex, v_uv) * 0.2270270270;
  sum += (texture(_MainTex, v_uv + d) + texture(_MainTex, v_uv - d)) * 0.1945945946;
  sum += (texture(_MainTex, v_uv + 2.0 * d) + texture(_MainTex, v_uv - 2.0 * d)) * 0.1216216216;
  sum += (texture(_MainTex, v_uv + 3.0 * d) + texture(_MainTex, v_uv - 3.0 * d)) * 0.0540540541;
  sum += (texture(_MainTex, v_uv + 4.0 * d) + texture(_MainTex, v_uv - 4.0 * d)) * 0.0162162162;
  Emit(sum);
}
)";

constexpr const char* kGlowReplace = R"(
uniform vec4 _GlowColor;
void main() { Emit(vec4(_GlowColor.rgb, _GlowColor.a * texture(_MainTex, v_uv).a * v_color.a)); }
)";

// Subtracting the unblurred glow from the blurred one leaves only the halo outside the shape.
// Screen position becomes a 0 to 1 coordinate within the camera's rect: x = 300 in a rect at 100
// with width 400 gives 0.5.
constexpr const char* kGlowComposite = R"(
uniform sampler2D _GlowPrePassTex;
uniform sampler2D _GlowBlurredTex;
uniform vec4 u_viewport;  // the camera's rect in its target: x, y, width, height
void main() {
  vec2 uv = (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw;
  vec4 glow = max(texture(_GlowBlurredTex, uv) - texture(_GlowPrePassTex, uv), 0.0);
  Emit(vec4(glow.rgb, 1.0) * v_color);
}
)";

}  // namespace

struct ProgramText {
  const char* name;
  const char* body;
};

// In ProgramKind's order.
constexpr ProgramText kPrograms[kProgramKinds] = {
    {"sprite", kSprite},
    {"particle", kParticle},
    {"cutout", kCutout},
    {"silhouette", kSilhouette},
    {"blur", kBlur},
    {"glow replace", kGlowReplace},
    {"glow composite", kGlowComposite},
};

const char* ProgramName(ProgramKind kind) { return kPrograms[static_cast<int>(kind)].name; }

// Snapping rounds the projected position to a whole pixel, then multiplies by w again because the
// GPU divides by it later. With width 100, w 1 and clip x 0.013, the pixel is floor(50.65 + 0.5) =
// 51, which goes back as 0.02. The test on w keeps points behind the camera out of the division.
std::string VertexSource() {
  return R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_worldToClip;
uniform mat4 u_worldToCanvas;
uniform vec4 u_mainTexST;  // the main texture's scale (xy) and offset (zw)
uniform vec3 u_snap;       // x: 1 puts vertices on whole pixels of a viewport of size yz
out vec2 v_uv;
out vec4 v_color;
out vec2 v_canvas;
void main() {
  vec4 world = vec4(a_position, 1.0);
  gl_Position = u_worldToClip * world;
  if (u_snap.x > 0.5 && gl_Position.w > 0.0) {
    vec2 pixels = floor((gl_Position.xy / gl_Position.w * 0.5 + 0.5) * u_snap.yz + 0.5);
    gl_Position.xy = (pixels / u_snap.yz * 2.0 - 1.0) * gl_Position.w;
  }
  v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
  v_color = a_color;
  v_canvas = (u_worldToCanvas * world).xy;
}
)";
}

const char* FragmentPrelude() { return kPrelude; }

std::string FragmentSource(ProgramKind kind) {
  return std::string(kPrelude) + kPrograms[static_cast<int>(kind)].body;
}

}  // namespace Platform::Gl
