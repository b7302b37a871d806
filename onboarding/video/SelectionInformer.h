#pragma once
// Marks the object the video section clones from the host's selection template while the
// carousel is up; it has no behaviour of its own.

#include "shell/app/ui/MonoInformerBase.h"

namespace Velmoor::Video {

class SelectionInformer final : public App::MonoInformerBase {
 public:
  SelectionInformer() = default;
};

}  // namespace Velmoor::Video
