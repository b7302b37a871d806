/*
 * Turns a marked-up caption into label objects and builds the tween sequences that fade, light,
 * move and hide them. Initialize fills the container through AddWordPart and records two things
 * that other methods read: _syllables, which HighlightSyllable indexes, and _savedPosition, which
 * HideAndReturnToSavedPosition goes back to; so it comes first. Show then switches the container
 * on, and either form of Hide leads to switching it off. Colours, times and objects are asked of
 * the informer when a method needs them.
 */
#include "shell/app/widgets/word/DividedWordController.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/core/logging/LogUtil.h"
#include "framework/core/utilities/ColorUtils.h"
#include "framework/storage/localization/LocalizedRichText.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/canvas/CanvasRenderer.h"
#include "platform/ui/text/Label.h"
#include "platform/ui/text/RichTextUI.h"

namespace Velmoor::App {

namespace {

using Platform::Ref;
using Platform::RichTextUI;
using Quarn::Engine::Localization::LocalizedRichText;

// The canvas alpha of a label, with its mesh rebuilt so that the alpha shows at once.
void SetLabelAlpha(const Ref<RichTextUI>& label, float alpha) {
  if (!label) return;
  label->CanvasRenderer()->SetAlpha(alpha);
  label->ForceMeshUpdate();
}

}  // namespace

void DividedWordController::Initialize(std::string_view text,
                                       const Platform::Color& firstLetterColor) {
  // Stored first, because the call below reads it through AddWordPart.
  _firstLetterObjectCaptionColor = firstLetterColor;
  Initialize(text);
}

void DividedWordController::Initialize(std::string_view text) {
  const auto container = informer_->Container();
  if (const auto templateLabel = informer_->SyllableTemplate())
    templateLabel->GameObject()->SetActive(false);
  container->SetActive(false);
  // Taken anew at each Initialize: after a MoveAndScale, the moved position becomes the one to
  // return to.
  _savedPosition = container->Transform()->Position();

  // The previous caption's parts. They are searched with inactive objects too: the container
  // was just switched off, and an active-only search under it would find none of them.
  for (const Ref<RichTextUI>& label : container->GetComponentsInChildren<RichTextUI>(true)) {
    const auto object = label->GameObject();
    // The outer parts are the labels with a child, so the visible labels are skipped here and go
    // with their parent.
    if (object->Transform() == container->Transform() || object->Transform()->ChildCount() == 0)
      continue;
    Platform::Object::Destroy(object);
    // Switched off as well, so that Show's active-only search passes over an old part that still
    // exists.
    object->SetActive(false);
  }
  _syllables.clear();

  const std::vector<std::string> words = Base::Text::Split(text, U' ');
  // "ma|ma is" gives the parts ma, delimiter, ma, gap, is, and _syllables holds three. Two spaces
  // in a row leave an empty word, which yields an empty syllable with an index of its own.
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) AddWordPart(" ", false);
    const std::vector<std::string> syllables = Base::Text::Split(words[i], U'|');
    for (std::size_t j = 0; j < syllables.size(); ++j) {
      if (j > 0) {
        if (const auto delimiter = AddWordPart(informer_->SyllableDelimeter(), false))
          delimiter->SetColor(informer_->Colors().SyllableDelimeterColor);
      }
      const auto syllable = AddWordPart(syllables[j], i == 0 && j == 0);
      // Keeps nulls out of _syllables, which HighlightSyllable uses without a check.
      if (!syllable) continue;
      syllable->SetColor(informer_->Colors().SyllableNormalColor);
      _syllables.push_back(syllable);
    }
  }
}

Ref<RichTextUI> DividedWordController::AddWordPart(const std::string& text, bool first) {
  const auto templateLabel = informer_->SyllableTemplate();
  if (!templateLabel) {
    Quarn::LogUtil::LogError("DividedWordController: the view has no syllable template");
    return nullptr;
  }
  const Ref<RichTextUI> part =
      Platform::Object::Instantiate(templateLabel, informer_->Container()->Transform(), false);
  const auto transform = part->Transform();
  Platform::Vector3 local = transform->LocalPosition();
  // Parts stand at one height whatever the template's own y.
  local.y = 0.0f;
  transform->SetLocalPosition(local);
  part->GameObject()->SetActive(true);

  // The outer label only sizes the part; a word gap is as wide as a hyphen.
  if (text == " ")
    part->SetText("-");
  else
    LocalizedRichText::SetText(*part, text);

  if (transform->ChildCount() == 0) return nullptr;
  const Ref<RichTextUI> visible = transform->GetChild(0)->GetComponent<RichTextUI>();
  if (!visible) return nullptr;
  std::string shown = text;
  if (first && _firstLetterObjectCaptionColor && !text.empty()) {
    // Split by code point, not by byte: the first letter of a Cyrillic word takes two bytes in
    // UTF-8. For "cat" the c alone is put in the colour tag and "at" follows it.
    const std::u32string letters = Base::Text::DecodeUtf8(text);
    shown = "<color=" + Quarn::ColorUtils::ToRGBHex(*_firstLetterObjectCaptionColor) + ">" +
            Base::Text::EncodeUtf8(letters.front()) + "</color>" +
            Base::Text::EncodeUtf8(std::u32string_view(letters).substr(1));
  }
  LocalizedRichText::SetText(*visible, shown);
  return visible;
}

Platform::Sequence DividedWordController::Show(float initialAlpha, bool animate) {
  const auto container = informer_->Container();
  container->SetActive(true);
  const std::vector<Ref<RichTextUI>> labels = container->GetComponentsInChildren<RichTextUI>();
  // Set at once even when a fade follows, since the caller may play the sequence later.
  for (const auto& label : labels) SetLabelAlpha(label, initialAlpha);
  const auto background = informer_->BackgroundCanvasRenderer();
  if (background) background->SetAlpha(initialAlpha);
  if (!animate) return nullptr;

  const float duration = informer_->Durations().FadeDuration;
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  if (background) {
    sequence.Join(Platform::Tweens::To([background](float a) { background->SetAlpha(a); },
                                       initialAlpha, 1.0f, duration)
                      .SetTarget(background));
  }
  // Join runs the fades side by side, so the whole lasts FadeDuration however many labels there
  // are.
  for (const auto& label : labels) {
    sequence.Join(Platform::Tweens::To([label](float a) { SetLabelAlpha(label, a); }, initialAlpha,
                                       1.0f, duration)
                      .SetTarget(label));
  }
  return sequence;
}

Platform::Sequence DividedWordController::HighlightSyllable(int syllableIndex, float duration,
                                                            float yOffset) {
  if (syllableIndex < 0 || syllableIndex >= SyllableAmount()) {
    Quarn::LogUtil::LogError(Base::Format("Слог с индексом {0} не найден", syllableIndex));
    return nullptr;
  }
  const Ref<RichTextUI> label = _syllables[static_cast<std::size_t>(syllableIndex)];
  // The label is the child of its part, so the hop moves the letters and leaves the outer, sizing
  // label in its place.
  const auto transform = label->Transform();
  // Read when the sequence is built: one built during another hop would come back to that raised
  // y.
  const float y0 = transform->LocalPosition().y;
  const DividedWordColors& colors = informer_->Colors();
  const float step = informer_->Durations().HighlightDuration;
  const auto colorTo = [label](const Platform::Color& color, float time) {
    return Platform::Tweens::ToTarget(
        label, [label] { return label->Color(); },
        [label](Platform::Color c) { label->SetColor(c); }, color, time);
  };
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  sequence.Append(colorTo(colors.SyllableHighlightedColor, step))
      .Join(Platform::Tweens::LocalMoveY(transform, y0 + yOffset, step));
  // With a step of 0.3, a duration of 1.0 leaves a pause of 0.4; 0.5 leaves none and the two steps
  // take 0.6.
  if (duration - 2.0f * step > 0.0f) sequence.AppendInterval(duration - 2.0f * step);
  sequence.Append(colorTo(colors.SyllableNormalColor, step))
      .Join(Platform::Tweens::LocalMoveY(transform, y0, step));
  return sequence;
}

Platform::Sequence DividedWordController::MoveAndScale(const Platform::Vector3& position,
                                                       float scale, bool animate) {
  const auto transform = informer_->Container()->Transform();
  if (!animate) {
    transform->SetLocalScale({scale, scale, scale});
    transform->SetPosition(position);
    return nullptr;
  }
  const float duration = informer_->Durations().FadeDuration;
  return Platform::Tweens::Sequence()
      .AppendInterval(duration)
      .Append(Platform::Tweens::Scale(transform, scale, duration))
      .Join(Platform::Tweens::Move(transform, position, duration));
}

void DividedWordController::HideAndReturnToSavedPosition() {
  const auto transform = informer_->Container()->Transform();
  transform->SetPosition(_savedPosition);
  // Initialize saves no scale, so the container goes back to one, not to an earlier scale.
  transform->SetLocalScale(Platform::Vector3::One());
  Hide();
}

void DividedWordController::Hide() { informer_->Container()->SetActive(false); }

Platform::Sequence DividedWordController::Hide(float duration) {
  Platform::Sequence sequence = Platform::Tweens::Sequence();
  for (const Ref<Platform::Label>& text :
       informer_->Container()->GetComponentsInChildren<Platform::Label>()) {
    const auto renderer = text->CanvasRenderer();
    // The fade starts from 1, whatever alpha the text has at that time.
    sequence.Join(
        Platform::Tweens::To([renderer](float a) { renderer->SetAlpha(a); }, 1.0f, 0.0f, duration)
            .SetTarget(text));
  }
  // Appended after the joined fades, so the container goes off once they end; with no such text it
  // goes off straight away.
  sequence.AppendCallback([container = informer_->Container()] {
    if (container) container->SetActive(false);
  });
  return sequence;
}

}  // namespace Velmoor::App
