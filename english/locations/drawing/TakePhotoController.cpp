/*
 * Fills a photo view with the picture, outlines and title of one drawing level, then drives it
 * through reveal, saving and closing. Show plays the flash, and the share handler renders the view
 * and passes the picture to the gallery, whose callback leads to HandleSaved and the closing
 * animation. Flash and closing animation share one sequence handle, so starting one stops the
 * other. Callbacks that may outlive the controller hold a weak pointer, so it has to be owned by a
 * shared_ptr for them to have any effect.
 */
#include "english/locations/drawing/TakePhotoController.h"

#include "english/content/GeneralDescription.h"
#include "english/locations/drawing/DrawingDataProvider.h"
#include "english/locations/drawing/DrawingLevelDescription.h"
#include "english/services/PhraseProvider.h"
#include "english/services/WQKSoundsService.h"
#include "english/state/LocalizatorWQK.h"
#include "english/state/WordvaleGameState.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/services/ServiceContainerLayer.h"
#include "framework/engine/TweenUtil.h"
#include "framework/engine/scene/PointerEventProxyComponent.h"
#include "framework/storage/localization/LanguageInfo.h"
#include "platform/assets/Texture2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"
#include "shell/app/gallery/SaveToGallery.h"

namespace Velmoor::App::Wordvale {

using Platform::Ref;

namespace {

// Gives null when there is no service layer, so the stored services are checked before each use.
template <class T>
std::shared_ptr<T> PhotoService() {
  const auto layer = WordvaleGameState::Services();
  return layer ? layer->TryGetService<T>() : nullptr;
}

// Tweens alpha alone and leaves red, green and blue as they are. The lambdas copy the renderer
// because they run after this call has returned; it must not be null.
Platform::Tween FadeRenderer(const Ref<Platform::SpriteRenderer>& renderer, float alpha,
                             float duration) {
  return Platform::Tweens::ToTarget(
      renderer, [renderer] { return renderer->Color().a; },
      [renderer](float a) {
        Platform::Color colour = renderer->Color();
        colour.a = a;
        renderer->SetColor(colour);
      },
      alpha, duration);
}

// Only the first name id counts. An empty result stands for a missing level, a missing word or a
// word without ids.
std::string FirstNameTid(const Ref<DrawingLevelDescription>& level) {
  return level && level->Word && !level->Word->NameTextIds.empty() ? level->Word->NameTextIds[0]
                                                                   : std::string();
}

}  // namespace

// Without a hierarchy the rest of the setup is skipped and the object stays inert. The button
// handlers capture this, as weak_from_this yields nothing usable until construction is over.
TakePhotoController::TakePhotoController(Ref<TakePhotoHierarchy> hierarchy,
                                         Ref<DrawingLevelDescription> level,
                                         const Ref<Platform::Sprite>& imageSprite,
                                         const Ref<Platform::Sprite>& borderSprite)
    : _hierarchy(std::move(hierarchy)),
      _level(std::move(level)),
      _sounds(PhotoService<WQKSoundsService>()),
      _phrases(PhotoService<PhraseProvider>()) {
  if (!_hierarchy) return;
  if (_hierarchy->Title) {
    const std::string tid = FirstNameTid(_level);
    const auto robo = LocalizatorWQK::RoboEnglish();
    std::string title = robo && !tid.empty() ? robo->GetString(tid) : std::string();
    // A word without a robot-voice text still shows its English name.
    if (title.empty() && _level && _level->Word) title = _level->Word->EnglishName;
    _hierarchy->Title->SetText(title);
  }
  if (_hierarchy->ImageRenderer) _hierarchy->ImageRenderer->SetSprite(imageSprite);
  if (_hierarchy->BorderRenderer) _hierarchy->BorderRenderer->SetSprite(borderSprite);
  if (_hierarchy->BackButton)
    subscriptions_.push_back(_hierarchy->BackButton->PointerUp.Subscribe(
        [this](Platform::PointerEventData&) { HandleBackButtonPointerUp(); }));
  // Kept apart from the other subscription so that HandleSaved can end sharing while the back
  // button still answers.
  if (_hierarchy->ShareButton)
    share_ = _hierarchy->ShareButton->PointerUp.Subscribe(
        [this](Platform::PointerEventData&) { HandleShareButtonPointerUp(); });
  // Stays hidden until Show reaches the peak of its flash.
  if (_hierarchy->TakePhotoPanel) _hierarchy->TakePhotoPanel->SetActive(false);
}

TakePhotoController::~TakePhotoController() { Dispose(); }

// The overlay turns opaque in 0.3 s, the panel is switched on behind it, and the overlay clears in
// another 0.3 s, so the word is spoken about 0.6 s after the call. Without an overlay the panel
// and the word come at once.
void TakePhotoController::Show() {
  if (!_hierarchy) return;
  const Ref<Platform::SpriteRenderer> effect = _hierarchy->EffectRenderer;
  const Ref<Platform::GameObject> panel = _hierarchy->TakePhotoPanel;
  const std::weak_ptr<TakePhotoController> weak = weak_from_this();
  auto sayWord = [weak] {
    const auto self = weak.lock();
    if (!self || !self->_sounds || !self->_phrases) return;
    const std::string tid = FirstNameTid(self->_level);
    if (!tid.empty())
      self->_sounds->Play(self->_phrases->GetClip(tid, LocalizatorWQK::RoboEnglish()));
  };
  if (!effect) {
    if (panel) panel->SetActive(true);
    sayWord();
    return;
  }
  effect->GameObject()->SetActive(true);
  // The fade starts from the alpha it reads off the renderer, so the overlay has to be clear
  // beforehand.
  effect->SetColor(Platform::Color(1, 1, 1, 0));
  Quarn::Engine::TweenUtil::TryKill(_effectSequence);
  _effectSequence = Platform::Tweens::Sequence()
                        .Append(FadeRenderer(effect, 1.0f, FlashDuration))
                        .AppendCallback([panel] {
                          if (panel) panel->SetActive(true);
                        })
                        .Append(FadeRenderer(effect, 0.0f, FlashDuration))
                        .AppendCallback([effect, sayWord] {
                          if (effect) effect->GameObject()->SetActive(false);
                          sayWord();
                        });
}

// Draws the camera once into a temporary target and copies the pixels into a new texture, which
// the caller owns and must destroy. The camera is left disabled afterwards.
Ref<Platform::Texture2D> TakePhotoController::RenderPhoto() const {
  using Platform::RenderTexture;
  const Ref<Platform::Camera> camera = _hierarchy ? _hierarchy->TakePhotoCamera : nullptr;
  if (!camera) return nullptr;
  camera->SetEnabled(true);
  const Ref<RenderTexture> target = RenderTexture::GetTemporary(PhotoWidth, PhotoHeight, 24);
  target->SetFilterMode(Platform::FilterMode::Trilinear);
  const Ref<RenderTexture> previous = RenderTexture::Active();
  camera->SetTargetTexture(target);
  camera->Render();
  // ReadPixels is given no source and takes the active target, so this has to come before it.
  RenderTexture::SetActive(target);
  Ref<Platform::Texture2D> photo =
      Platform::Object::CreateAsset<Platform::Texture2D>(PhotoWidth, PhotoHeight);
  RenderTexture::ReadPixels(*photo, Platform::Rect(0, 0, PhotoWidth, PhotoHeight), 0, 0);
  photo->Apply();
  // The camera is detached and the former target made active again before the release, so neither
  // still points at the temporary texture.
  camera->SetTargetTexture(nullptr);
  RenderTexture::SetActive(previous);
  RenderTexture::ReleaseTemporary(target);
  camera->SetEnabled(false);
  return photo;
}

void TakePhotoController::HandleShareButtonPointerUp() {
  if (_saved || _disposed || !_level || !_level->Word) return;
  const std::string fileName = _level->Word->EnglishName + ".png";
  // The name is checked before rendering, so a refusal costs no render and leaves no texture
  // behind.
  if (!IsPlainFileName(_level->Word->EnglishName)) {
    Quarn::LogUtil::LogError("Photo refused (the English name is not a plain file name): \"" +
                             _level->Word->EnglishName + "\"");
    return;
  }
  const Ref<Platform::Texture2D> photo = RenderPhoto();
  if (!photo) {
    Quarn::LogUtil::LogError("Photo of " + _level->Id + ": the photo view has no camera");
    return;
  }
  const std::weak_ptr<TakePhotoController> weak = weak_from_this();
  // The save may report back after the view has closed; the weak pointer then turns the callback
  // into a no-op.
  SaveToGallery::TrySaveImageToGallery(photo, AlbumName, fileName, [weak] {
    if (const auto self = weak.lock()) self->HandleSaved();
  });
  Platform::Object::Destroy(photo);
}

void TakePhotoController::HandleBackButtonPointerUp() { backButtonClicked_.Raise(); }

// Relies on the level and its word being present, which the share handler checks before it saves.
// A repeated report, as after two quick presses, stops at the _saved test, so the animation runs
// once.
void TakePhotoController::HandleSaved() {
  if (_disposed || _saved) return;
  _saved = true;
  Quarn::LogUtil::Log(std::string("Photo saved ") + AlbumName + "/" + _level->Word->EnglishName +
                      ".png");
  share_.Dispose();
  if (!_hierarchy) return;
  const Ref<Platform::Transform> panel = _hierarchy->PhotoPanelTransform;
  const Ref<Platform::Transform> share = _hierarchy->ShareButtonTransform;
  const std::weak_ptr<TakePhotoController> weak = weak_from_this();
  // Stops a flash still in progress, whose remaining callbacks then no longer run.
  Quarn::Engine::TweenUtil::TryKill(_effectSequence);
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (panel && share) {
    // Move, spin and shrink run together for 1 s; -720 degrees is two full turns.
    sequence.Append(Platform::Tweens::Move(panel, share->Position(), 1.0f))
        .Join(Platform::Tweens::Rotate(panel, panel->EulerAngles() + Platform::Vector3(0, 0, -720),
                                       1.0f, Platform::RotateMode::FastBeyond360))
        .Join(Platform::Tweens::Scale(panel, 0.0f, 1.0f));
  }
  if (share) {
    // Joined, the button's growth runs alongside the panel's flight; the appended shrink follows
    // it, and the icon's fade joins that shrink. With all parts present the whole takes 1.25 s.
    sequence.Join(Platform::Tweens::Scale(share, 1.5f, 1.0f).SetEase(Platform::Ease::InCubic));
    sequence.Append(Platform::Tweens::Scale(share, 0.5f, 0.25f));
  }
  if (_hierarchy->ShareButtonIcon)
    sequence.Join(FadeRenderer(_hierarchy->ShareButtonIcon, 0.0f, 0.25f));
  sequence.AppendCallback([weak] {
    // The locked pointer keeps the controller alive while a handler of this event disposes it.
    if (const auto self = weak.lock()) self->backButtonClicked_.Raise();
  });
  _effectSequence = sequence;
}

// The flag is set first, so a second call, such as the destructor's, does nothing and a late save
// report is ignored. The controller also destroys the view's game object.
void TakePhotoController::Dispose() {
  if (_disposed) return;
  _disposed = true;
  for (auto& subscription : subscriptions_) subscription.Dispose();
  subscriptions_.clear();
  share_.Dispose();
  if (_hierarchy) Platform::Object::Destroy(_hierarchy->GameObject());
  if (_sounds) _sounds->StopAll();
  Quarn::Engine::TweenUtil::TryKill(_effectSequence);
}

}  // namespace Velmoor::App::Wordvale
