/*
 * Stages the arrival of one item on tween timelines. AppendItem stores the item, sets the title
 * under it and moves a new item to its carrier; Show takes the current look as its goal, blanks it
 * and builds the fade-in; Hide adds the fade-out, whose last callback runs Dispose. The methods
 * share _sequence, which Show replaces and Hide either extends or follows with another. AppendItem
 * has to come before Show, whose callbacks use the stored item and parent. An empty _hierarchy
 * marks the disposed state, and the effect is then left alone.
 */
#include "english/awards/NewItemFxController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "english/awards/detail/AwardTweens.h"
#include "platform/assets/Sprite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/text/RichTextLabel.h"

namespace Velmoor::App::Wordvale {

namespace Tweens = Platform::Tweens;
using Platform::Ref;
using Platform::Sequence;
using Platform::Vector3;

namespace {

// Seconds. A new item's show adds up to 0.4 for the background, 1.7 of waiting, 0.4 for title and
// glow and 0.9 of holding, 3.4 in all; a known item's fades run together in 0.4.
constexpr float kFade = 0.4f;
constexpr float kBoxWait = 1.7f;
constexpr float kHold = 0.9f;

Ref<Platform::Transform> TransformOf(const Ref<Platform::GameObject>& object) {
  return object ? object->Transform() : Ref<Platform::Transform>();
}

Ref<Platform::Transform> TitleTransform(const Ref<Platform::RichTextLabel>& title) {
  const auto component = title.As<Platform::Component>();
  return component ? component->Transform() : Ref<Platform::Transform>();
}

// The sprite's height as placed: its outline turned by the object's angle about z only.
float PlacedHeight(const Ref<Platform::SpriteRenderer>& renderer) {
  // Without a sprite the height is 0, which puts the title at local y 0.
  if (!renderer || !renderer->Sprite()) return 0;
  const Platform::Bounds bounds = renderer->Sprite()->Bounds();
  float angle = std::fmod(renderer->Transform()->EulerAngles().z, 360.0f);
  // fmod keeps the sign, so -90 becomes 270 here.
  if (angle < 0) angle += 360.0f;
  const float radians = angle * static_cast<float>(M_PI) / 180.0f;
  const float sine = std::sin(radians), cosine = std::cos(radians);
  float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
  // Which corner is highest depends on the angle, so all four are turned and the extremes kept. A
  // centred sprite 2 wide and 1 tall gives 1 at 0 degrees and 2 at 90.
  for (const float x : {bounds.Min().x, bounds.Max().x})
    for (const float y : {bounds.Min().y, bounds.Max().y}) {
      const float turned = x * sine + y * cosine;
      lowest = std::min(lowest, turned);
      highest = std::max(highest, turned);
    }
  return highest - lowest;
}

}  // namespace

NewItemFxController::NewItemFxController(Ref<NewItemFxHierarchy> hierarchy)
    : _hierarchy(std::move(hierarchy)) {}

// The sequences call back into the controller: its end takes them along.
NewItemFxController::~NewItemFxController() { _sequence.Kill(); }

void NewItemFxController::AppendItem(const Ref<Platform::Transform>& item,
                                     const Ref<Platform::SpriteRenderer>& renderer,
                                     const Vector3& itemScale, bool isNew) {
  _itemTransform = item;
  _itemRenderer = renderer;
  if (!_hierarchy) return;
  if (const auto title = TitleTransform(_hierarchy->Title)) {
    Vector3 position = title->LocalPosition();
    // The measured height leaves out the item's scale, so it is applied here: scale 0.5 and height
    // 2 give y = -1.
    position.y = -(itemScale.y * PlacedHeight(renderer));
    title->SetLocalPosition(position);
  }
  if (isNew && item) {
    // The parent is read before the item moves to the anchor, because Show's callback hands the
    // item back to it.
    _itemParent = item->Parent();
    _itemLocalPosition = item->LocalPosition();
    if (const auto anchor = TransformOf(_hierarchy->ItemFromBox)) {
      item->SetParent(anchor, true);
      item->SetLocalPosition(Vector3::Zero());
    }
  }
}

Sequence NewItemFxController::Show(const std::string& text, bool isNew) {
  _sequence.Kill();
  _sequence = Tweens::Sequence();
  if (!_hierarchy) return _sequence;
  const auto& background = _hierarchy->Background;
  const auto& title = _hierarchy->Title;
  const auto glow = TransformOf(_hierarchy->RootFx);
  // The present alphas and scale are the goals of the fade-in, so each is read before it is zeroed
  // below.
  float backgroundAlpha = 0, titleAlpha = 0;
  Vector3 glowScale = Vector3::One();
  if (background) {
    backgroundAlpha = background->Color().a;
    auto color = background->Color();
    color.a = 0;
    background->SetColor(color);
  }
  if (glow) {
    glowScale = glow->LocalScale();
    glow->SetLocalScale(Vector3::Zero());
  }
  if (title) {
    titleAlpha = title->Alpha();
    title->SetAlpha(0);
    title->SetText(text);
  }
  if (_hierarchy->BoxFx) _hierarchy->BoxFx->SetActive(isNew);

  const auto glowIn = [glow, glowScale] {
    return glow ? Tweens::Scale(glow, glowScale, kFade) : detail::Idle(kFade);
  };
  _sequence.Append(detail::Fade(background, backgroundAlpha, kFade));
  if (isNew) {
    // The glow rides on the same anchor as the new item. Its local position is zeroed after the
    // change of parent, since it counts from the new one.
    if (const auto anchor = TransformOf(_hierarchy->ItemFromBox); anchor && glow) {
      glow->SetParent(anchor, true);
      glow->SetLocalPosition(Vector3::Zero());
    }
    _sequence.AppendInterval(kBoxWait)
        .Append(detail::Fade(title, titleAlpha, kFade))
        .Join(glowIn())
        .AppendInterval(kHold)
        .AppendCallback([this, glow] {
          // The glow moves onto the item first, so it goes along when the item returns to its own
          // parent.
          if (glow && _itemTransform) {
            glow->SetParent(_itemTransform, true);
            glow->SetLocalPosition(Vector3::Zero());
          }
          if (_itemTransform) _itemTransform->SetParent(_itemParent, true);
        });
  } else {
    // A known item never left its parent, so only the glow is attached to it, once the fades end.
    _sequence.Join(detail::Fade(title, titleAlpha, kFade))
        .Join(glowIn())
        .AppendCallback([this, glow] {
          if (glow && _itemTransform) glow->SetParent(_itemTransform, true);
        });
  }
  return _sequence;
}

void NewItemFxController::Hide() {
  if (!_hierarchy) return;
  const auto glow = TransformOf(_hierarchy->RootFx);
  Sequence hide =
      Tweens::Sequence()
          .Append(detail::Fade(_hierarchy->Background, 0, kFade))
          .Join(glow ? Tweens::Scale(glow, Vector3::Zero(), kFade) : detail::Idle(kFade))
          .Join(detail::Fade(_hierarchy->Title, 0, kFade))
          .AppendCallback([this] { Dispose(); });
  // Holds when Hide is called right after Show, as ShowAndHide does.
  if (_sequence.IsActive() && _sequence.Elapsed() == 0) {
    // Not moved yet: the hide goes on the same timeline.
    _sequence.Append(hide);
    return;
  }
  // A show already under way cannot take more; the hide follows it on a sequence of its own.
  const float remaining = _sequence.IsActive() ? _sequence.Duration() - _sequence.Elapsed() : 0;
  // Kept before _sequence is overwritten, so that Dispose can still kill the running show.
  _runningShow = _sequence;
  // Hiding a 3.4 s show 1 s after its start waits 2.4 s and then fades for 0.4 s. A show that has
  // ended leaves no wait.
  _sequence = Tweens::Sequence().AppendInterval(std::max(0.0f, remaining)).Append(hide);
}

Sequence NewItemFxController::ShowAndHide(float duration, const std::string& text, bool isNew) {
  // The wait has to go in before Hide appends its fades. With a duration of 2, a new item takes
  // 3.4 + 2 + 0.4 = 5.8 s.
  Show(text, isNew).AppendInterval(duration);
  Hide();
  return _sequence;
}

void NewItemFxController::SetRootFxScale(const Vector3& scale) {
  if (_hierarchy && _hierarchy->RootFx) _hierarchy->RootFx->Transform()->SetLocalScale(scale);
}

// Switches the title's whole object, independently of the alpha that Show and Hide animate.
void NewItemFxController::SetTitleVisible(bool visible) {
  if (!_hierarchy || !_hierarchy->Title) return;
  if (const auto component = _hierarchy->Title.As<Platform::Component>())
    component->GameObject()->SetActive(visible);
}

void NewItemFxController::Dispose() {
  if (!_hierarchy) return;
  _runningShow.Kill();
  // Disposing from the hide's own last callback: the sequence is ending anyway.
  _sequence.Kill();
  // Show may have moved the glow under the item, outside the effect's own object, so it is
  // destroyed separately.
  if (_hierarchy->RootFx) Platform::Object::Destroy(_hierarchy->RootFx);
  Platform::Object::Destroy(_hierarchy->GameObject());
  // Makes a second Dispose or a later Hide return at once.
  _hierarchy = nullptr;
}

}  // namespace Velmoor::App::Wordvale
