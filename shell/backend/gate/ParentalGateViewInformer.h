#pragma once
// The parental gate's view: a question "left + right", one numbered button per choice (exactly
// one carries the sum), the answer hidden until found, the user id with a copy button and a copy
// button for the support address. Picks are ignored while an animation runs (locked): the solved
// one (the hidden answer fades out and the shown one in over 0.5 s while it makes one jump of
// 0.3 in place) and the wrong one (the hidden answer shakes for 1 s). Fields are set in the
// view's template; the question format is the question text as authored, with {0} and {1}.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "platform/tween/Tween.h"
#include "shell/app/ui/WindowInformer.h"
#include "shell/backend/gate/CallParentsReference.h"

namespace Base::Reflection {
class ModuleBuilder;
}

namespace Platform {
class RichTextUI;
}

namespace Quarn::Engine::Localization {
class LocalizedRichText;
}

namespace Velmoor::Rarerar {
void RegisterParentsTypes(Base::Reflection::ModuleBuilder& m);
}

namespace Velmoor::Rarerar::CallParents {

class ParentalGateViewController;

// The title and description keys of the places in References.
struct ParentalGateStyle {
  std::vector<CallParentsReference> References;
  std::string TitleTid;
  std::string DescriptionTid;
};

class ParentalGateViewInformer final : public App::WindowInformer<ParentalGateViewController> {
 public:
  ParentalGateViewInformer() = default;

  std::int32_t MinAnswer() const noexcept { return _minAnswer; }
  std::int32_t MaxAnswer() const noexcept { return _maxAnswer; }
  std::int32_t VariantCount() const noexcept {
    return static_cast<std::int32_t>(_variantTexts.size());
  }
  bool IsLocked() const noexcept { return _locked; }

  // Unlocks; the question from the format, the shown answer, one number per choice button.
  void ShowQuestion(std::int32_t left, std::int32_t right, std::int32_t answer,
                    const std::vector<std::int32_t>& variants);
  void SetUserIdText(const std::string& text);
  // With both a title and a description: the keys of the first style listing the reference.
  void ApplyStyle(CallParentsReference reference);
  // Lock, animate, then `done`.
  void PlaySolved(Base::Action<> done);
  void PlayWrong(Base::Action<> done);

  // The template's button targets; a choice or a reset while locked does nothing.
  void OnVariantClicked(std::int32_t index);
  void OnResetClicked();
  void OnUserIdClicked();
  void OnEmailClicked();

  const Platform::Ref<Platform::RichTextUI>& QuestText() const noexcept { return _questText; }
  const Platform::Ref<Platform::RichTextUI>& AnswerTextHidden() const noexcept {
    return _answerTextHiden;
  }
  const Platform::Ref<Platform::RichTextUI>& AnswerTextShown() const noexcept {
    return _answerTextShown;
  }
  const std::vector<Platform::Ref<Platform::RichTextUI>>& VariantTexts() const noexcept {
    return _variantTexts;
  }
  const Platform::Ref<Platform::RichTextUI>& UserIdText() const noexcept { return _userId; }
  const Platform::Ref<Quarn::Engine::Localization::LocalizedRichText>& Title() const noexcept {
    return _title;
  }
  const Platform::Ref<Quarn::Engine::Localization::LocalizedRichText>& Description()
      const noexcept {
    return _description;
  }

 protected:
  void OnClose() override;

 private:
  friend void Rarerar::RegisterParentsTypes(Base::Reflection::ModuleBuilder& m);
  void KillAnimation();

  std::int32_t _minAnswer = 1;
  std::int32_t _maxAnswer = 10;
  Platform::Ref<Platform::RichTextUI> _questText;
  Platform::Ref<Platform::RichTextUI> _answerTextHiden;
  Platform::Ref<Platform::RichTextUI> _answerTextShown;
  std::vector<Platform::Ref<Platform::RichTextUI>> _variantTexts;
  Platform::Ref<Platform::RichTextUI> _userId;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _title;
  Platform::Ref<Quarn::Engine::Localization::LocalizedRichText> _description;
  std::vector<ParentalGateStyle> _styles;

  std::string _answerTemplate;
  bool _locked = false;
  Platform::Sequence animation_;
};

}  // namespace Velmoor::Rarerar::CallParents
