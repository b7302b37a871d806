/*
 * Holds at most one use of its handler: Start takes it once, and Dispose, which the destructor
 * also runs, gives it back once.
 */
#include "shell/content/files/Sprite2ImageAssigner.h"

#include "shell/content/files/Texture2DFileHandler.h"

namespace Velmoor::Rarerar::Files {

Sprite2ImageAssigner::Sprite2ImageAssigner(std::shared_ptr<SpriteFileHandler> handler,
                                           Platform::Ref<Platform::Image> image)
    : handler_(std::move(handler)), image_(std::move(image)) {}

Sprite2ImageAssigner::~Sprite2ImageAssigner() { Dispose(); }

void Sprite2ImageAssigner::Start() {
  if (!handler_ || started_) return;
  // Set first, because a ready handler calls back inside Start.
  started_ = true;
  handler_->Start(
      [this](IFileHandler&) {
        if (image_) image_->SetSprite(handler_->Sprite());
        spriteAssigned_.Raise(*this);
      },
      this);
}

void Sprite2ImageAssigner::Dispose() {
  if (!handler_) return;
  if (started_) {
    // The waiting callback holds a bare this, so it must be removed before this object goes.
    handler_->Unsubscribe(this);
    handler_->MarkUnused();
  }
  handler_.reset();
}

}  // namespace Velmoor::Rarerar::Files
