#pragma once
// What the five one-tool care activities (cream, cotton swabs, cut, spray, handkerchief) do
// alike: the tool is a filler over the hierarchy's tool with the bathroom's hint controller and
// is draggable while the activity is enabled; a drag start asks for the tool's use phrase after
// HintAfterTakeDelaySec of unscaled time unless a working step or the drag end comes first; the
// inactivity hint says the take phrase and pulses the tool until touched; finishing checks the
// tool (it flies home and shows the mark) and completes once.
//
// Make the activities with std::make_shared: delayed calls reach them through a weak handle.

#include <memory>
#include <string>

#include "base/Event.h"
#include "english/learning/BathroomActivityBase.h"
#include "english/locations/bathroom/BathroomFillerController.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Velmoor::App::Wordvale {

class BathroomToolActivitySupport {
 public:
  // The child's current language; "RoboEnglish" is asked for by the tool itself.
  static void SayInCurrentLanguage(BathroomHintController* hints, const std::string& tid);
  static float HintAfterTakeDelay(const Platform::Ref<BathroomDescription>& description);
  static const std::string& TakeTid(const BathroomFillerController& tool);
  static const std::string& UseTid(const BathroomFillerController& tool);
};

template <class THierarchy>
class BathroomToolActivityBase
    : public BathroomActivityBase<THierarchy>,
      public std::enable_shared_from_this<BathroomToolActivityBase<THierarchy>> {
 public:
  using ActivityBase = BathroomActivityBase<THierarchy>;
  using Context = typename ActivityBase::Context;

  ~BathroomToolActivityBase() override {
    _enabledChanged.Dispose();
    _playHintAfterTake.Kill();
  }

  const std::shared_ptr<BathroomFillerController>& Tool() const noexcept { return _tool; }

 protected:
  BathroomToolActivityBase(Context context, std::shared_ptr<BathroomFillerController> tool)
      : ActivityBase(std::move(context)), _tool(std::move(tool)) {
    const auto& hierarchy = this->Hierarchy();
    if (!hierarchy) return;
    if (_tool) _tool->SetDraggable(hierarchy->Enabled());
    // Any change makes the tool usable again, unless the activity is already done.
    _enabledChanged = hierarchy->EnabledChanged().Subscribe([this](bool) {
      if (_tool && !this->IsCompleted()) _tool->SetDraggable(true);
    });
  }

  void StartUsePhraseTimer() {
    _playHintAfterTake.Kill();
    const auto weak = this->weak_from_this();
    _playHintAfterTake = Platform::Tweens::DelayedCall(
        BathroomToolActivitySupport::HintAfterTakeDelay(this->BathroomDescription()),
        [weak] {
          if (const auto self = weak.lock()) self->SayUsePhrase();
        },
        true);
  }
  void StopUsePhraseTimer() { _playHintAfterTake.Kill(); }
  void SayUsePhrase() {
    if (_tool)
      BathroomToolActivitySupport::SayInCurrentLanguage(
          this->HintController().get(), BathroomToolActivitySupport::UseTid(*_tool));
  }

  void OnPlayHint() override {
    if (!_tool) return;
    BathroomToolActivitySupport::SayInCurrentLanguage(this->HintController().get(),
                                                      BathroomToolActivitySupport::TakeTid(*_tool));
    _tool->Highlight(-1);
  }

  // Checks the tool and completes, once. The tool shows the mark when it is home.
  void Finish() {
    if (this->IsCompleted()) return;
    this->Complete();
    if (!_tool) return;
    _tool->SetChecked(true);
    _tool->SetDraggable(false);
  }

  void OnDispose() override {
    _playHintAfterTake.Kill();
    if (_tool) _tool->Dispose();
    _enabledChanged.Dispose();
  }

  std::shared_ptr<BathroomFillerController> _tool;
  Platform::Tween _playHintAfterTake;
  Base::Subscription _enabledChanged;
};

}  // namespace Velmoor::App::Wordvale
