/*
 * Gives widget tests a ready engine and shortcuts for building UI objects and reading their
 * fields. Types are registered once per suite, before the first test's own set-up, because fields
 * are looked up by name through the registry. A read starts at the object's runtime type and
 * climbs through its bases, and the sprite maker builds on the texture maker.
 */
#include "tests/framework/widgets/WidgetsTest.h"

#include "base/reflection/ObjectRef.h"
#include "base/reflection/Registry.h"
#include "base/reflection/Type.h"
#include "framework/FrameworkTypes.h"
#include "platform/engine/Screen.h"

namespace Quarn::WidgetsTests {

using namespace Platform;

namespace {
const Base::Reflection::FieldInfo* FindField(const Object& object, std::string_view name) {
  using namespace Base::Reflection;
  const Type* type = Registry::Global().TypeOf(typeid(object));
  // DeclaredOnly keeps each lookup to one level, so the walk itself supplies inheritance, and the
  // most derived field wins where a base has one of the same name. A null type skips the loop and
  // gives null.
  for (const Type* t = type; t != nullptr; t = t->BaseType()) {
    if (const FieldInfo* field =
            t->GetField(name, MemberFilter::Instance | MemberFilter::Public |
                                  MemberFilter::NonPublic | MemberFilter::DeclaredOnly))
      return field;
  }
  return nullptr;
}
}  // namespace

void WidgetsTest::SetUpTestSuite() { RegisterFrameworkTypes(Base::Reflection::Registry::Global()); }

void WidgetsTest::SetUp() {
  EngineTest::SetUp();
  Screen::SetResolution(1920, 1080, false);
}

Base::Any WidgetsTest::GetField(const Object& object, std::string_view name) {
  const Base::Reflection::FieldInfo* field = FindField(object, name);
  if (field == nullptr) {
    ADD_FAILURE() << "no field " << name;
    return {};
  }
  // The const_cast only fits the reference's pointer type; the field is read, not written.
  return field->GetValue(Base::Reflection::ObjectRef::Of(const_cast<Object*>(&object)));
}

Ref<RectTransform> WidgetsTest::MakeRect(std::string name, const Ref<Transform>& parent,
                                         Vector2 size, Vector2 position) {
  Ref<RectTransform> rect =
      CreateObject(std::move(name), parent, true)->Transform().As<RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

Ref<Texture2D> WidgetsTest::MakeTexture(int width, int height, Color color) {
  Ref<Texture2D> texture = Object::CreateAsset<Texture2D>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
  texture->Apply();
  return texture;
}

Ref<Sprite> WidgetsTest::SpriteOver(const Ref<Texture2D>& texture, Vector4 border,
                                    float pixelsPerUnit) {
  // The pivot of one half each way puts the sprite's centre at its object's position.
  return Sprite::Create(
      texture,
      Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      {0.5f, 0.5f}, pixelsPerUnit, 0, SpriteMeshType::FullRect, border);
}

Ref<Sprite> WidgetsTest::MakeSprite(int width, int height, Vector4 border, float pixelsPerUnit) {
  return SpriteOver(MakeTexture(width, height), border, pixelsPerUnit);
}

}  // namespace Quarn::WidgetsTests
