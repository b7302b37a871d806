#pragma once
// A Shadow in four directions (±x, ±y of effectDistance): a quad's mesh grows from 6 to 30
// corners.

#include "platform/ui/graphics/Shadow.h"

namespace Platform {

class Outline final : public Shadow {
 public:
  Outline() = default;
  void ModifyMesh(VertexHelper& vh) override;
};

}  // namespace Platform
