#pragma once
// Mesh modifiers: components on a graphic's object that edit its mesh after OnPopulateMesh.
// Changing a BaseMeshEffect's settings (or enabling / disabling it) re-dirties the graphic's
// vertices.

#include "platform/ui/UIBehaviour.h"

namespace Platform {

class Graphic;
class VertexHelper;

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(VertexHelper& vh) = 0;
};

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
 public:
  Ref<Platform::Graphic> Graphic() const;

 protected:
  BaseMeshEffect() = default;
  void OnEnable() override;
  void OnDisable() override;
  void OnDidApplyAnimationProperties() override;
  // Marks the graphic's vertices dirty.
  void Changed();
};

}  // namespace Platform
