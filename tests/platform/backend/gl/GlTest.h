#pragma once
// The GL renderer's fixture: the backend fixture drawing with OpenGL ES off-screen (EGL on
// Mesa's software rasteriser), and builders for what its tests draw: round pictures, sprites
// with a material, full-screen quads.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/backend/BackendTest.h"

namespace Platform::Testing {

inline constexpr Color32 kBlack{0, 0, 0, 255};
inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};

class GlTest : public BackendTest {
 protected:
  Sdl::RendererKind RendererUnderTest() const override { return Sdl::RendererKind::Gl; }

  void SetUp() override {
    BackendTest::SetUp();
    ASSERT_EQ(Backend().ActiveRenderer(), Sdl::RendererKind::Gl) << "OpenGL ES did not start";
  }

  // A `size` square of `fill` inside a disc touching its edges, transparent outside it.
  static Ref<Texture2D> MakeDisc(int size, Color fill = Color::White()) {
    Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(size, size);
    const float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        const bool inside = std::hypot(x + 0.5f - r, y + 0.5f - r) <= r;
        texture->SetPixel(x, y, inside ? fill : Color(fill.r, fill.g, fill.b, 0));
      }
    texture->Apply();
    return texture;
  }

  static Ref<Material> MakeMaterial(const std::string& shader) {
    return Material::Create(Shader::Find(shader));
  }

  // A sprite of `pixels` x `pixels` screen pixels (100 a unit) at `position`.
  Ref<SpriteRenderer> MakeSpriteAt(Vector3 position, Color color, int pixels = 40,
                                   Ref<Texture2D> texture = {}) {
    Ref<SpriteRenderer> renderer = CreateWith<SpriteRenderer>("Sprite");
    renderer->SetSprite(
        MakeSprite(texture ? texture : MakeTexture(pixels, pixels, Color::White())));
    renderer->SetColor(color);
    renderer->Transform()->SetPosition(position);
    return renderer;
  }

  // A sprite as MakeSpriteAt, drawn with `material` at sorting order `order`.
  Ref<SpriteRenderer> MakeSpriteWith(const Ref<Material>& material, int order, Vector3 position,
                                     Color color, int pixels = 40, Ref<Texture2D> texture = {}) {
    Ref<SpriteRenderer> renderer = MakeSpriteAt(position, color, pixels, std::move(texture));
    renderer->SetSharedMaterial(material);
    renderer->SetSortingOrder(order);
    return renderer;
  }

  // A white sprite over the whole screen with `material`, in front of the rest.
  Ref<SpriteRenderer> MakeScreenQuad(const Ref<Material>& material) {
    return MakeSpriteWith(material, 100, {}, Color::White(), 0,
                          MakeTexture(kWidth, kHeight, Color::White()));
  }

  // A quad of `size` units at `position` with UVs 0..1, drawn with `material`.
  Ref<MeshRenderer> MakeQuad(Vector3 position, Vector2 size, const Ref<Material>& material) {
    Ref<Mesh> mesh = Mesh::Create();
    const float x = size.x / 2, y = size.y / 2;
    const Vector3 corners[] = {{-x, -y, 0}, {-x, y, 0}, {x, y, 0}, {x, -y, 0}};
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int triangles[] = {0, 1, 2, 2, 3, 0};
    mesh->SetVertices(corners);
    mesh->SetUv(uvs);
    mesh->SetTriangles(triangles);
    Ref<GameObject> object = CreateObject("Quad");
    object->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    Ref<MeshRenderer> renderer = object->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(material);
    object->Transform()->SetPosition(position);
    return renderer;
  }

  // Whether two colours are within `tolerance` on every channel.
  static bool Near(Color32 a, Color32 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
  }
};

}  // namespace Platform::Testing
