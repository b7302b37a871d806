/*
 * Fetches one app's picture to disk, turns it into a sprite and lets the frame blink once the
 * picture is in place. Control runs from Init through two asynchronous steps, the file download
 * and then the texture load, to SetIcon, which calls Activate and so starts the first blink. The
 * flag _iconLoaded gates the animation: until Activate sets it, PlayAnimation returns at once.
 */
#include "shell/menu/CrossPromoAppIcon.h"

#include "base/Errors.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/graphics/Image.h"
#include "shell/content/download/DownloadUtils.h"

namespace Velmoor::App::MainMenu {

using Rarerar::Download::DownloadUtils;

void CrossPromoAppIcon::Init(const Rarerar::Account::CrossPromoApp& app,
                             const Platform::Ref<Platform::MonoBehaviour>& host) {
  _data = app;
  if (_data.AppIcon.empty()) return;
  // The download and the routine may end after the icon: each checks its handle.
  Platform::Ref<CrossPromoAppIcon> self(this);
  DownloadUtils::DownloadFile(
      _data.AppIcon, IconFolder,
      [self](const std::string& path) {
        if (self) self->_data.IconPath = path;
      },
      // Loaded whatever the outcome: a file from an earlier run may be there.
      [self, host](const std::optional<std::string>&) {
        // An empty path means there is no file to load, and a host destroyed in the meantime can
        // no longer run the routine; in both cases the icon stays bare.
        if (!self || !host || self->_data.IconPath.empty()) return;
        host->StartCoroutine(DownloadUtils::LoadTexture(
            self->_data.IconPath, [self](Platform::Ref<Platform::Texture2D> texture) {
              if (self) self->SetIcon(texture);
            }));
      });
}

void CrossPromoAppIcon::SetIcon(const Platform::Ref<Platform::Texture2D>& texture) {
  if (!texture || !_appIcon) return;
  // The sprite covers the whole texture, so one of 128 × 64 gives the rectangle (0, 0, 128, 64),
  // with its pivot in the middle.
  _appIcon->SetSprite(
      Platform::Sprite::Create(texture,
                               Platform::Rect(0, 0, static_cast<float>(texture->Width()),
                                              static_cast<float>(texture->Height())),
                               Platform::Vector2(0.5f, 0.5f)));
  Activate();
}

void CrossPromoAppIcon::Activate() {
  _iconLoaded = true;
  if (_skeletonAnimation) _skeletonAnimation->GameObject()->SetActive(true);
  PlayAnimation();
}

void CrossPromoAppIcon::PlayAnimation() {
  if (!_iconLoaded || !_skeletonAnimation || !_skeletonAnimation->AnimationState()) return;
  Platform::AnimationState& state = *_skeletonAnimation->AnimationState();
  const auto current = state.GetCurrent(0);
  // A finished blink may still be the current entry of track 0, so its completion is tested as
  // well as its presence.
  if (current && !current->IsComplete()) return;
  try {
    state.SetAnimation(0, BlinkAnimation, false);
  } catch (const Base::Exception&) {
    // A frame without the blink stays still.
  }
}

void CrossPromoAppIcon::OnDestroy() {
  if (_appIcon)
    if (const auto sprite = _appIcon->Sprite()) {
      // The texture is reached through the sprite, so it has to go first.
      Platform::Object::Destroy(sprite->Texture());
      Platform::Object::Destroy(sprite);
    }
  MonoBehaviour::OnDestroy();
}

}  // namespace Velmoor::App::MainMenu
