/*
 * Gives the program in use its material values just before a draw. SetMaterialUniforms walks the
 * uniform list that ProgramLibrary gathered when it linked the program: samplers go through
 * TextureOf to a texture unit, numbers through ValueOf to the glUniform call that fits the type
 * the driver reported. Those calls write to whichever program is current, so `program` has to be
 * bound with glUseProgram first.
 */
#include "platform/backend/gl/detail/MaterialUniforms.h"

#include <vector>

#include "platform/backend/gl/detail/ProgramLibrary.h"
#include "platform/backend/gl/detail/TextureCache.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace Platform::Gl {

namespace {

// The first match wins. The pointer points into `values`, so it holds only while that vector is
// unchanged.
const MaterialProperty* Held(const std::vector<MaterialProperty>& values, int nameId) {
  for (const MaterialProperty& p : values) {
    // Values loaded from a document have their id filled on first use.
    const int id = p.id != 0 ? p.id : Shader::PropertyToID(p.name);
    if (id == nameId) return &p;
  }
  return nullptr;
}

Vector4 DefaultOf(int nameId) {
  static const int color = Shader::PropertyToID("_Color");
  static const int rendererColor = Shader::PropertyToID("_RendererColor");
  static const int tint = Shader::PropertyToID("_TintColor");
  static const int cutoff = Shader::PropertyToID("_Cutoff");
  if (nameId == color || nameId == rendererColor) return {1, 1, 1, 1};
  if (nameId == tint) return {0.5f, 0.5f, 0.5f, 0.5f};
  if (nameId == cutoff) return {0.5f, 0, 0, 0};
  return {};
}

Vector4 ValueOf(int nameId, const Material* material, const MaterialPropertyBlock* block) {
  if (block != nullptr)
    if (const MaterialProperty* p = Held(block->Values(), nameId)) return p->value;
  // Without this test any material would end the search here, and a "_Color" it knows nothing of
  // would not get white from DefaultOf.
  if (material != nullptr &&
      (material->HasProperty(nameId) || Held(material->StoredProperties(), nameId) != nullptr))
    return material->GetVector(nameId);
  return DefaultOf(nameId);
}

Ref<Texture> TextureOf(int nameId, const Material* material, const MaterialPropertyBlock* block) {
  // A block entry that holds no texture does not hide the material's: the search goes on.
  if (block != nullptr)
    if (const MaterialProperty* p = Held(block->Values(), nameId); p != nullptr && p->texture)
      return p->texture;
  if (material != nullptr)
    if (Ref<Texture> texture = material->GetTexture(nameId)) return texture;
  return Shader::GetGlobalTexture(nameId);
}

}  // namespace

void SetMaterialUniforms(const Program& program, const Material* material,
                         const MaterialPropertyBlock* block, TextureCache& textures) {
  for (const ProgramUniform& uniform : program.properties) {
    if (uniform.type == GL_SAMPLER_2D) {
      textures.Bind(TextureOf(uniform.nameId, material, block), uniform.unit);
      continue;
    }
    // Numbers travel as a Vector4 and narrower uniforms take its leading components: the "_Cutoff"
    // default {0.5, 0, 0, 0} reaches a float as 0.5.
    const Vector4 v = ValueOf(uniform.nameId, material, block);
    switch (uniform.type) {
      case GL_FLOAT:
        glUniform1f(uniform.location, v.x);
        break;
      case GL_FLOAT_VEC2:
        glUniform2f(uniform.location, v.x, v.y);
        break;
      case GL_FLOAT_VEC3:
        glUniform3f(uniform.location, v.x, v.y, v.z);
        break;
      case GL_FLOAT_VEC4:
        glUniform4f(uniform.location, v.x, v.y, v.z, v.w);
        break;
      case GL_INT:
        // The cast drops the fraction: 2.9 becomes 2.
        glUniform1i(uniform.location, static_cast<GLint>(v.x));
        break;
      default:
        break;
    }
  }
}

float PropertyFloat(int nameId, const Material* material, const MaterialPropertyBlock* block) {
  return ValueOf(nameId, material, block).x;
}

}  // namespace Platform::Gl
