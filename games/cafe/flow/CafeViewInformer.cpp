/*
 * Drives the mentor panel, the ingredient tip bubble and the two exit buttons of the cafe's
 * screen. Creation records the authored bubble scale and panel position, which later serve as the
 * targets of the tweens. The mentor's show, hide and speech events call back into the view to
 * slide the panel and switch the talking animation. A tip starts a speech and grows the bubble,
 * and the end of the speech's task shrinks it again. Growth and shrinking share one tween member,
 * so that starting either first kills the other.
 */
#include "games/cafe/flow/CafeViewInformer.h"

#include "framework/engine/EngineUtil.h"
#include "framework/engine/sound/AudioTask.h"
#include "games/cafe/CookingIngredient.h"
#include "games/cafe/flow/CafeViewController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"

namespace Velmoor::Cafe {

namespace {
// In seconds, and used for the growth and the shrinking alike.
constexpr float kTipDuration = 1.0f;
constexpr float kTipDelay = 0.6f;
constexpr float kMentorHideWait = 1.0f;
constexpr const char* kHudLayer = "HUD";
}  // namespace

CafeViewInformer::~CafeViewInformer() = default;

void CafeViewInformer::OnCreated() {
  WindowInformer::OnCreated();
  if (_tipBubble) {
    // The authored scale must be read before it is zeroed, since StartTipSpeech grows the bubble
    // back to it: a bubble authored at 1.2 starts at 0 and ends at 1.2.
    _tipBubbleScale = _tipBubble->LocalScale();
    _tipBubble->SetLocalScale(Platform::Vector3::Zero());
  }
  // The authored x is the panel's hidden position: OnMentorShow slides it to 0 and OnMentorHide
  // brings it back here.
  if (_mentorPanel) _mentorPanelX = _mentorPanel->LocalPosition().x;
  if (_mentor) {
    const Platform::Ref<CafeViewInformer> self(this);
    _mentor->OnShow().AddListener([self] { if (self) self->OnMentorShow(); });
    _mentor->OnHide().AddListener([self] { if (self) self->OnMentorHide(); });
    _mentor->OnStartSpeech().AddListener([self] { if (self) self->OnMentorStartTalk(); });
    _mentor->OnEndSpeech().AddListener([self] { if (self) self->OnMentorEndTalk(); });
  }
}

void CafeViewInformer::OnDestroy() {
  // The subscription and the tween both lead back into this view, so they are dropped before the
  // base is torn down.
  _tipSpeechEnd.Dispose();
  _tipTween.Kill();
  if (_mentor) _mentor->Clear();
  WindowInformer::OnDestroy();
}

void CafeViewInformer::PlayMentorSpeech(const Platform::Ref<Quarn::Sound::Sound>& speech,
                                        Base::Action<> onEnd) {
  if (_mentor) _mentor->PlayMentorSpeech(speech, std::move(onEnd));
}

bool CafeViewInformer::IsPlayingMentorSpeech() const {
  return _mentor && _mentor->IsPlayingMentorSpeech();
}

void CafeViewInformer::PlayMentorSpeechWithIngredientTip(
    const Platform::Ref<Quarn::Sound::Sound>& speech,
    const Platform::Ref<CookingIngredient>& ingredient) {
  StartTipSpeech(speech, ingredient);
  if (!_mentor || !_mentor->IsPlayingMentorSpeech()) return;
  // The task belongs to the speech now playing, so it can only be fetched after StartTipSpeech has
  // started that speech.
  const std::shared_ptr<Quarn::Sound::AudioTask>& task = _mentor->MentorInfo().Task();
  if (!task) return;
  const Platform::Ref<CafeViewInformer> self(this);
  _tipSpeechEnd.Dispose();
  _tipSpeechEnd = task->End().Subscribe([self](Reo::ITask&, const Base::Any&, bool) {
    if (self) self->EndTipSpeech();
  });
}

void CafeViewInformer::StartTipSpeech(const Platform::Ref<Quarn::Sound::Sound>& speech,
                                      const Platform::Ref<CookingIngredient>& ingredient) {
  if (_tipPicture && ingredient != _tipIngredient) {
    Platform::Object::Destroy(_tipPicture->GameObject());
    _tipPicture = {};
  }
  _tipIngredient = ingredient;
  if (ingredient && ingredient->BubbleSprite && _tipContainer) {
    _tipPicture = Quarn::Engine::EngineUtil::Clone(ingredient->BubbleSprite, _tipContainer);
    _tipPicture->GameObject()->SetLayer(Platform::LayerMask::NameToLayer(kHudLayer));
  }
  if (_mentor) _mentor->PlayMentorSpeech(speech, {});
  // A shrink still running would pull the same scale towards 0, so it is killed first. The bubble
  // waits 0.6 s and grows for 1 s, reaching full size 1.6 s after this call.
  _tipTween.Kill();
  if (_tipBubble)
    _tipTween = Platform::Tweens::Scale(_tipBubble, _tipBubbleScale, kTipDuration)
                    .SetEase(Platform::Ease::OutElastic)
                    .SetDelay(kTipDelay);
}

// The picture and the ingredient are released only once the shrink completes, so the bubble does
// not empty while still visible; TipIngredient keeps returning the ingredient for that second.
void CafeViewInformer::EndTipSpeech() {
  _tipTween.Kill();
  if (_tipBubble) {
    const Platform::Ref<CafeViewInformer> self(this);
    _tipTween = Platform::Tweens::Scale(_tipBubble, 0.0f, kTipDuration)
                    .SetEase(Platform::Ease::InElastic)
                    .OnComplete([self] {
                      if (!self) return;
                      if (self->_tipPicture) Platform::Object::Destroy(self->_tipPicture->GameObject());
                      self->_tipPicture = {};
                      self->_tipIngredient = {};
                    });
  }
  if (_mentor) _mentor->EndSpeech();
}

void CafeViewInformer::OnMentorShow() {
  if (!_mentor || !_mentorPanel) return;
  // _mentorShowSpeed is passed as the tween's duration, so a larger value makes the slide slower.
  _mentor->SetTween(Platform::Tweens::AnchorPosX(_mentorPanel, 0.0f, _mentorShowSpeed)
                        .SetEase(Platform::Ease::OutCubic));
}

// The panel stays for 1 s after the hide event and then slides out; with the default
// _mentorShowSpeed of 1 it is back at its hidden position after 2 s.
void CafeViewInformer::OnMentorHide() {
  if (!_mentor || !_mentorPanel) return;
  const Platform::Sequence hide =
      Platform::Tweens::Sequence()
          .AppendInterval(kMentorHideWait)
          .Append(Platform::Tweens::AnchorPosX(_mentorPanel, _mentorPanelX, _mentorShowSpeed)
                      .SetEase(Platform::Ease::OutCubic));
  _mentor->SetTween(hide);
}

void CafeViewInformer::OnMentorStartTalk() {
  if (_mentor && _mentor->Animator()) _mentor->Animator()->SetBool("Talk", true);
}

void CafeViewInformer::OnMentorEndTalk() {
  if (_mentor && _mentor->Animator()) _mentor->Animator()->SetBool("Talk", false);
}

void CafeViewInformer::OnBackButtonPressed() {
  if (const auto controller = Controller()) controller->OnBackButtonPressed();
}

// The two buttons are opposites, so one call switches both; a button that is not set is skipped
// without affecting the other.
void CafeViewInformer::SetBackButtonEnabled(bool enabled) {
  if (_backButton) _backButton->SetActive(enabled);
  if (_exitButton) _exitButton->SetActive(!enabled);
}

}  // namespace Velmoor::Cafe
