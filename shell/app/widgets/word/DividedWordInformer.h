#pragma once
// The divided word's view: the container receives one part per syllable, delimiter and word gap
// (a horizontal layout is expected); the syllable template is a rich-text label whose first child
// is the visible rich-text label (the outer one only sizes the part). DividedWordController
// drives it.

#include <string>

#include "platform/engine/math/Color.h"
#include "shell/app/ui/MonoInformerBase.h"

namespace Base::Reflection {
class ModuleBuilder;
}
namespace Platform {
class CanvasRenderer;
class RichTextUI;
}  // namespace Platform

namespace Velmoor::App {

void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

struct DividedWordColors {
  Platform::Color SyllableNormalColor = Platform::Color::White();
  Platform::Color SyllableNormalOutlineColor = Platform::Color::Black();
  Platform::Color SyllableHighlightedColor = Platform::Color::Yellow();
  Platform::Color SyllableDelimeterColor = Platform::Color::White();
  Platform::Color SyllableDelimeterOutlineColor = Platform::Color::Black();
};

struct DividedWordDurations {
  float FadeDuration = 0.3f;
  float HighlightDuration = 0.3f;
};

// A game's settings for a caption divided into syllables (the same meaning as the view's).
struct DividedIntoSyllablesWord {
  Platform::Ref<Platform::GameObject> Container;
  Platform::Ref<Platform::RichTextUI> SyllableTemplate;
  Platform::Color SyllableNormalColor = Platform::Color::White();
  Platform::Color SyllableNormalOutlineColor = Platform::Color::Black();
  Platform::Color SyllableHighlightedColor = Platform::Color::Yellow();
  Platform::Color SyllableDelimeterColor = Platform::Color::White();
  Platform::Color SyllableDelimeterOutlineColor = Platform::Color::Black();
  float FadeDuration = 0.3f;
  float HighlightDuration = 0.3f;
  std::string SyllableDelimeter;
};

class IDividedWordInformer : public virtual IInformer {
 public:
  virtual Platform::Ref<Platform::GameObject> Container() const = 0;
  virtual Platform::Ref<Platform::RichTextUI> SyllableTemplate() const = 0;
  virtual const DividedWordColors& Colors() const = 0;
  virtual const DividedWordDurations& Durations() const = 0;
  virtual const std::string& SyllableDelimeter() const = 0;
  // None when the view has no background.
  virtual Platform::Ref<Platform::CanvasRenderer> BackgroundCanvasRenderer() const = 0;
};

class DividedWordInformer : public MonoInformerBase, public IDividedWordInformer {
 public:
  DividedWordInformer() = default;

  Platform::Ref<Platform::GameObject> Container() const override { return _container; }
  Platform::Ref<Platform::RichTextUI> SyllableTemplate() const override {
    return _syllableTemplate;
  }
  const DividedWordColors& Colors() const override { return _colors; }
  const DividedWordDurations& Durations() const override { return _durations; }
  const std::string& SyllableDelimeter() const override { return _syllableDelimeter; }
  Platform::Ref<Platform::CanvasRenderer> BackgroundCanvasRenderer() const override {
    return _backgroundCanvasRenderer;
  }

 private:
  friend void RegisterSharedWidgetsTypes(Base::Reflection::ModuleBuilder& m);

  Platform::Ref<Platform::GameObject> _container;
  Platform::Ref<Platform::RichTextUI> _syllableTemplate;
  DividedWordColors _colors;
  DividedWordDurations _durations;
  std::string _syllableDelimeter;
  Platform::Ref<Platform::CanvasRenderer> _backgroundCanvasRenderer;
};

}  // namespace Velmoor::App
