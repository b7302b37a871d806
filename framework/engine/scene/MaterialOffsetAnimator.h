#pragma once
// Renderer and material components: a scrolling main-texture offset, float material properties
// kept at their values, the transparent render queue, a random sprite each time it is enabled
// (nothing without sprites), a sorting layer and order, and the editor-only sprite replacer.

#include <string>
#include <vector>

#include "framework/engine/scene/SceneTypes.h"
#include "platform/engine/MonoBehaviour.h"
#include "platform/engine/math/Vector2.h"

namespace Platform {
class Material;
class Renderer;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

// The own material's main texture offset moves by the speed per second, wrapped into [-1, 1].
class MaterialOffsetAnimator : public Platform::MonoBehaviour {
 public:
  MaterialOffsetAnimator() = default;
  Platform::Vector2 mainTextureOffsetAnimationSpeed_;

 protected:
  void Start() override;
  void Update() override;

 private:
  Platform::Ref<Platform::Renderer> renderer_;
};

class FloatMaterialProperty : public Platform::MonoBehaviour {
 public:
  FloatMaterialProperty() = default;

 protected:
  void Update() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::Material> _material;
  std::string _property;
  float _value = 0.0f;
};

class Float2MaterialProperty : public Platform::MonoBehaviour {
 public:
  Float2MaterialProperty() = default;

 protected:
  void Update() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  Platform::Ref<Platform::Material> _material;
  std::string _property, _property2;
  float _value = 0.0f, _value2 = 0.0f;
};

// The first renderer of the subtree (inactive ones included) gets render queue 3000.
class RenderQueueSetter : public Platform::MonoBehaviour {
 public:
  RenderQueueSetter() = default;

 protected:
  void Start() override;
};

class RandomSprite : public Platform::MonoBehaviour {
 public:
  RandomSprite() = default;

 protected:
  void OnEnable() override;

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  std::vector<Platform::Ref<Platform::Sprite>> _sprites;
  Platform::Ref<Platform::SpriteRenderer> _renderer;
};

namespace Velmoor::Lib::Util {

class SortingLayerSetter : public Platform::MonoBehaviour {
 public:
  SortingLayerSetter() = default;
  void SetSortingParameters();

 protected:
  void Awake() override { SetSortingParameters(); }

 private:
  friend void Quarn::RegisterSceneTypes(Base::Reflection::ModuleBuilder& m);
  std::string _sortingLayer;
  int _sortingOrder = 0;
  bool SetLayer = false;  // the editor's button
};

// Editor data only: the app has no behaviour for it.
class SpriteReplacer : public Platform::MonoBehaviour {
 public:
  SpriteReplacer() = default;
  std::vector<Platform::Ref<Platform::Sprite>> SourceSprites, DestinationSprites;
  bool ReplaceSprites = false;
};

}  // namespace Velmoor::Lib::Util
