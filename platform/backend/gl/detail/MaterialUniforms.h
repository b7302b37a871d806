#pragma once
// A program's material uniforms for one draw. Each takes, by its name, the value in the
// renderer's property block, else the material's (one it holds or its shader declares), else for
// a texture the global shader texture of that name, else the program's default: white for
// "_Color" and "_RendererColor", half grey for "_TintColor", 0.5 for "_Cutoff", zero for other
// numbers, white for textures.

namespace Platform {
class Material;
class MaterialPropertyBlock;
}  // namespace Platform

namespace Platform::Gl {

class TextureCache;
struct Program;

void SetMaterialUniforms(const Program& program, const Material* material,
                         const MaterialPropertyBlock* block, TextureCache& textures);

// Property `nameId` as a number by the same rule.
float PropertyFloat(int nameId, const Material* material, const MaterialPropertyBlock* block);

}  // namespace Platform::Gl
