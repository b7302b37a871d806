#pragma once
// Holds the mesh a MeshRenderer on the same object draws. SharedMesh is the asset as given;
// Mesh() gives the filter its own copy on first use (a new empty mesh when it has none) and
// returns that copy afterwards; a mesh given through SetMesh counts as its own. Copies the filter
// made are destroyed with it.

#include "platform/engine/Component.h"

namespace Base::Reflection {
class Registry;
}

namespace Platform {

class Mesh;

class MeshFilter final : public Component {
 public:
  MeshFilter() = default;

  Ref<Platform::Mesh> SharedMesh() const noexcept { return mesh_; }
  void SetSharedMesh(Ref<Platform::Mesh> mesh);
  Ref<Platform::Mesh> Mesh();
  void SetMesh(Ref<Platform::Mesh> mesh);

 protected:
  void OnDestroy() override;

 private:
  friend void RegisterRenderTypes(Base::Reflection::Registry& registry);

  Ref<Platform::Mesh> mesh_;
  bool own_ = false;
  Ref<Platform::Mesh> made_;
};

}  // namespace Platform
