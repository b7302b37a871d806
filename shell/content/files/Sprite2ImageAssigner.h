#pragma once
// Puts a cached picture into a UI image once it is ready: Start asks the handler for it, the
// ready callback sets the image's sprite and raises SpriteAssigned; Dispose forgets the callback
// and releases the handler.

#include <memory>

#include "base/Disposable.h"
#include "base/Event.h"
#include "platform/ui/graphics/Image.h"

namespace Velmoor::Rarerar::Files {

class SpriteFileHandler;

class Sprite2ImageAssigner final : public Base::IDisposable {
 public:
  Sprite2ImageAssigner(std::shared_ptr<SpriteFileHandler> handler,
                       Platform::Ref<Platform::Image> image);
  ~Sprite2ImageAssigner() override;

  void Start();
  void Dispose() override;

  const Platform::Ref<Platform::Image>& Image() const noexcept { return image_; }
  Base::Event<Sprite2ImageAssigner&>& SpriteAssigned() { return spriteAssigned_; }

 private:
  std::shared_ptr<SpriteFileHandler> handler_;
  Platform::Ref<Platform::Image> image_;
  Base::Event<Sprite2ImageAssigner&> spriteAssigned_;
  bool started_ = false;
};

}  // namespace Velmoor::Rarerar::Files
