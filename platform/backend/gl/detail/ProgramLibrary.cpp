/*
 * Compiles and links GL programs, lists the material properties each one reads, and decides which
 * program and fixed state a shader draws with. Resolve is the way in for a shader: it looks the
 * name up in kNamed, otherwise asks Own for a program built from the shader's own source, and
 * caches the answer. Built-in and content programs both go through Build, so they share the vertex
 * shader, attribute slots and uniform rules. A failed build is kept as a null pointer, which Get
 * turns into the default program. Construction, destruction and Resolve make GL calls and need the
 * context current.
 */
#include "platform/backend/gl/detail/ProgramLibrary.h"

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/engine/Debug.h"
#include "platform/render/RenderList.h"

namespace Platform::Gl {

namespace {

static_assert(std::is_standard_layout_v<RenderVertex>);

// One row of kNamed. An empty `stencilProperty` means that no material value is read for the
// stencil; Resolve turns it into id 0.
struct NamedTechnique {
  std::string_view shader;
  ProgramKind program;
  StencilUse stencil;
  std::string_view stencilProperty;
  bool colorWrite;
};

constexpr NamedTechnique Plain(std::string_view shader, ProgramKind program) {
  return {shader, program, StencilUse::None, {}, true};
}

constexpr NamedTechnique kNamed[] = {
    Plain("Sprites/Default", ProgramKind::Sprite),
    Plain("UI/Default", ProgramKind::Sprite),
    Plain("Unlit/Texture", ProgramKind::Sprite),
    Plain("Unlit/Color", ProgramKind::Sprite),
    Plain("Unlit/Transparent", ProgramKind::Sprite),
    Plain("Standard", ProgramKind::Sprite),
    Plain("Particles/Standard Unlit", ProgramKind::Sprite),
    Plain("Sprites/Mask", ProgramKind::Sprite),
    Plain("Legacy Shaders/Particles/Alpha Blended", ProgramKind::Particle),
    Plain("Legacy Shaders/Particles/Additive", ProgramKind::Particle),
    Plain("Unlit/Transparent Cutout", ProgramKind::Cutout),
    {"Sprites/Masked", ProgramKind::Sprite, StencilUse::Test, "_Stencil", true},
    {"Skeleton/Masked", ProgramKind::Sprite, StencilUse::Test, "_Stencil", true},
    {"Stencil/Fill", ProgramKind::Sprite, StencilUse::Write, "_StencilMask", false},
    {"Stencil/Stroke", ProgramKind::Sprite, StencilUse::Test, "_StencilMask", true},
    Plain("Sprites/Silhouette", ProgramKind::Silhouette),
    Plain("Hidden/Blur", ProgramKind::Blur),
    Plain("Hidden/GlowReplace", ProgramKind::GlowReplace),
    Plain("Hidden/GlowComposite", ProgramKind::GlowComposite),
};

// A shader's or program's message from the driver.
template <void (*GetValue)(GLuint, GLenum, GLint*),
          void (*GetLog)(GLuint, GLsizei, GLsizei*, char*)>
std::string InfoLog(GLuint object) {
  // The reported length counts the closing null and is 0 when there is no log. At least one byte
  // is therefore allocated, and the string is then cut at its first null, so that the terminator
  // does not end up in the logged text.
  GLint length = 0;
  GetValue(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  GetLog(object, length, nullptr, log.data());
  log.resize(std::char_traits<char>::length(log.c_str()));
  return log.empty() ? "no message" : log;
}

// Compiles one stage; 0, with the driver's message in `log`, when it does not compile.
GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  if (shader == 0) {
    log = "glCreateShader gave nothing (" + TakeGlError() + ")";
    return 0;
  }
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  log = InfoLog<glGetShaderiv, glGetShaderInfoLog>(shader);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// Needs the vertex array and the vertex buffer bound beforehand, because glVertexAttribPointer
// records the buffer bound at the time of the call. Colour bytes are normalised, so 255 reaches
// the shader as 1.0.
void DescribeVertexLayout() {
  const auto stride = static_cast<GLsizei>(sizeof(RenderVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(RenderVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(RenderVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(RenderVertex, color)));
}

void ApplyBlend(ShaderBlend blend) {
  switch (blend) {
    case ShaderBlend::Opaque:
      glDisable(GL_BLEND);
      return;
    case ShaderBlend::Additive:
      glEnable(GL_BLEND);
      // The source colour is scaled by its alpha and added. The separate alpha factors (0 for the
      // source, 1 for the target) leave the target's alpha untouched.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
      return;
    case ShaderBlend::Alpha:
      break;
  }
  glEnable(GL_BLEND);
  // Alpha has its own source factor of 1: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. With
  // the colour's factors it would be 0.5 * 0.5 + 0.5 * 0.5 = 0.5, and the target would not grow
  // more opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The array index is the kind's numeric value, which Get and Built rely on. A kind that fails to
// build leaves its slot null and the loop goes on; a null slot 0 makes Ready() false.
ProgramLibrary::ProgramLibrary(std::map<ProgramKind, std::string> fragmentOverrides) {
  for (int k = 0; k < kProgramKinds; ++k) {
    const auto kind = static_cast<ProgramKind>(k);
    const auto over = fragmentOverrides.find(kind);
    programs_[static_cast<std::size_t>(k)] =
        Build(kind, std::string("the ") + ProgramName(kind) + " program",
              over != fragmentOverrides.end() ? over->second : FragmentSource(kind));
  }
}

ProgramLibrary::~ProgramLibrary() {
  for (const std::unique_ptr<Program>& program : programs_)
    if (program) glDeleteProgram(program->id);
  for (const auto& [name, built] : own_)
    if (built.second) glDeleteProgram(built.second->id);
}

// Returns null after logging, with the GL objects made so far deleted. On success no program is
// current afterwards.
std::unique_ptr<Program> ProgramLibrary::Build(ProgramKind kind, const std::string& name,
                                               const std::string& fragment) {
  std::string log;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, VertexSource(), log);
  // The fragment stage is not tried after a failed vertex stage, so `log` still holds the first
  // failure's message.
  const GLuint pixels = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragment, log) : 0;
  if (vertex == 0 || pixels == 0) {
    if (vertex != 0) glDeleteShader(vertex);
    Debug::LogError("GL renderer: " + name + " does not compile: " + log);
    return nullptr;
  }
  const GLuint id = glCreateProgram();
  glAttachShader(id, vertex);
  glAttachShader(id, pixels);
  // Attribute bindings take effect at link time, so they come before glLinkProgram. The slots must
  // agree with DescribeVertexLayout and with the layout qualifiers in VertexSource.
  glBindAttribLocation(id, 0, "a_position");
  glBindAttribLocation(id, 1, "a_uv");
  glBindAttribLocation(id, 2, "a_color");
  glLinkProgram(id);
  // An attached shader is only marked here; GL frees it when the program is deleted. Nothing has
  // to keep the two names after this.
  glDeleteShader(vertex);
  glDeleteShader(pixels);
  GLint ok = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    log = InfoLog<glGetProgramiv, glGetProgramInfoLog>(id);
    glDeleteProgram(id);
    Debug::LogError("GL renderer: " + name + " does not link: " + log);
    return nullptr;
  }
  auto program = std::make_unique<Program>();
  program->id = id;
  program->kind = kind;
  program->worldToClip = glGetUniformLocation(id, "u_worldToClip");
  program->worldToCanvas = glGetUniformLocation(id, "u_worldToCanvas");
  program->mainTexST = glGetUniformLocation(id, "u_mainTexST");
  program->snap = glGetUniformLocation(id, "u_snap");
  program->clipRect = glGetUniformLocation(id, "u_clipRect");
  program->clipSoftness = glGetUniformLocation(id, "u_clipSoftness");
  program->clip = glGetUniformLocation(id, "u_clip");
  program->alphaClip = glGetUniformLocation(id, "u_alphaClip");
  program->pass = glGetUniformLocation(id, "u_pass");
  program->viewport = glGetUniformLocation(id, "u_viewport");
  // glUniform1i writes to the current program, so this one is bound while its samplers get their
  // units.
  glUseProgram(id);
  GLint count = 0;
  glGetProgramiv(id, GL_ACTIVE_UNIFORMS, &count);
  // Unit 0 belongs to "_MainTex", so other samplers count from 1. The glow composite program's two
  // extra textures get units 1 and 2, in the order the driver lists them.
  GLint unit = 1;
  for (GLint i = 0; i < count; ++i) {
    char uniform[128];
    GLsizei length = 0;
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(id, static_cast<GLuint>(i), sizeof uniform, &length, &size, &type, uniform);
    const std::string_view text(uniform, static_cast<std::size_t>(length));
    // A leading underscore marks a material property. The "u_" uniforms are the renderer's and
    // were located by name above.
    if (!text.starts_with('_')) continue;
    const GLint location = glGetUniformLocation(id, uniform);
    if (text == "_MainTex") {
      glUniform1i(location, 0);
      continue;
    }
    ProgramUniform property{Shader::PropertyToID(text), location, type, -1};
    if (type == GL_SAMPLER_2D) {
      property.unit = unit++;
      glUniform1i(location, property.unit);
    }
    program->properties.push_back(property);
  }
  // Unbinds whatever was current before the build, so a caller in the middle of drawing has to
  // bind its program again.
  glUseProgram(0);
  return program;
}

// Returns null both for a shader without a program and for one whose build failed. The failure is
// stored beside its source, so the same broken text is not compiled again at each call.
const Program* ProgramLibrary::Own(const Shader& shader) {
  if (shader.Program().empty()) return nullptr;
  auto found = own_.find(shader.Name());
  if (found != own_.end() && found->second.first == shader.Program())
    return found->second.second.get();
  if (found != own_.end() && found->second.second) {
    // Redefined with another program: nothing may keep drawing with the old one.
    const Program* old = found->second.second.get();
    std::erase_if(resolved_, [old](const auto& entry) { return entry.second.second.own == old; });
    // Only the GL object goes here. The Program struct lives until insert_or_assign below replaces
    // the entry, so cached techniques that point at it are dropped first.
    glDeleteProgram(old->id);
  }
  // The prelude goes in front, so the content's text can use its inputs and call Emit, and must
  // not carry a #version line of its own.
  std::unique_ptr<Program> program =
      Build(ProgramKind::Sprite, "the program of the shader '" + shader.Name() + "'",
            std::string(FragmentPrelude()) + shader.Program());
  const Program* built = program.get();
  own_.insert_or_assign(shader.Name(), std::pair{shader.Program(), std::move(program)});
  return built;
}

const Program& ProgramLibrary::Get(ProgramKind kind) const {
  const std::unique_ptr<Program>& program = programs_[static_cast<std::size_t>(kind)];
  return program ? *program : *programs_[0];
}

// The cache is keyed by address and checked by name. A name in kNamed wins over a program that the
// shader brings, since Own is asked only when no row matched. Own may erase entries of resolved_,
// so `found` must not be used after that call.
Technique ProgramLibrary::Resolve(const Shader* shader) {
  if (shader == nullptr) return {};
  auto found = resolved_.find(shader);
  if (found != resolved_.end() && found->second.first == shader->Name())
    return found->second.second;
  Technique technique;
  bool named = false;
  for (const NamedTechnique& entry : kNamed) {
    if (entry.shader != shader->Name()) continue;
    technique.program = entry.program;
    technique.blend = shader->Blend();
    technique.stencil = entry.stencil;
    technique.stencilProperty =
        entry.stencilProperty.empty() ? 0 : Shader::PropertyToID(entry.stencilProperty);
    technique.colorWrite = entry.colorWrite;
    named = true;
    break;
  }
  // An unsupported shader skips this and keeps the default Technique: the sprite program with
  // alpha blending, no stencil, and no warning from here.
  if (!named && shader->IsSupported()) {
    technique.blend = shader->Blend();
    technique.own = Own(*shader);
  }
  // The insert stands last in the condition, so only names that really lack a program are
  // recorded; its `second` is true just the first time, which limits the warning to one per name.
  if (!named && shader->IsSupported() && technique.own == nullptr &&
      warned_.insert(shader->Name()).second)
    Debug::LogWarning("GL renderer: no program for the shader '" + shader->Name() +
                      "'; it draws with the default program.");
  resolved_.insert_or_assign(shader, std::pair{shader->Name(), technique});
  return technique;
}

}  // namespace Platform::Gl
