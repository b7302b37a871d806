/*
 * Sets the scene's widgets going and keeps some of them moving with repeating timers. Awake
 * defines the glow shader, then Start wires up whichever widgets are set, each behind its own null
 * check, so a scene may leave some out. The four slots of timers_ belong to the word, the
 * carousel, the switch and the mentor, in that order. Their callbacks use this object, so
 * OnDestroy has to kill them.
 */
#include "app/ShellWidgetsShowcase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/controls/Toggle.h"
#include "shell/app/ui/ControllerFactory.h"
#include "shell/app/widgets/carousel/UICarousel.h"
#include "shell/app/widgets/disk/DiskPanelController.h"
#include "shell/app/widgets/mentor/BubbleMentorController.h"
#include "shell/app/widgets/small/IOSStyleToggleComponent.h"
#include "shell/app/widgets/tutorial/TutorialArrowWithHand.h"
#include "shell/app/widgets/word/DividedWordController.h"

namespace App {

namespace {

using Platform::Ref;
using Platform::Tweens::DelayedCall;
using namespace Velmoor::App;

// A repeating timer on game time that stops with the showcase.
Platform::Tween Every(float seconds, Base::Action<> callback, Platform::Object* owner) {
  // A loop count of -1 repeats without end, so the timer runs until it is killed. The first call
  // comes after one full interval, not at once.
  return DelayedCall(seconds, std::move(callback), false).SetLoops(-1).SetTarget(Ref(owner));
}

}  // namespace

void ShellWidgetsShowcase::Awake() {
  // Defined in Awake so that StartGlow, called from Start, can find the shader by this name.
  Platform::Shader::Define({kGlowingShader,
                            {{"_MainTex", Platform::ShaderPropertyType::Texture, {}},
                             {"_Color", Platform::ShaderPropertyType::Color, {1, 1, 1, 1}},
                             {"_GlowColor", Platform::ShaderPropertyType::Color, {}}},
                            Platform::RenderQueue::Transparent,
                            Platform::ShaderBlend::Alpha},
                           {{"Glowable", "True"}});
}

void ShellWidgetsShowcase::Start() {
  if (Disk) {
    disk_ = ControllerFactory::Create<DiskPanelController>(Disk);
    disk_->Initialize(Platform::Camera::Main(), {}, Disk->RotateDiskClip(), 0.0f);
  }
  if (Word) {
    word_ = ControllerFactory::Create<DividedWordController>(Word);
    word_->Initialize("ap|ple pie", Platform::Color(0.9f, 0.25f, 0.2f, 1.0f));
    word_->Show(0.0f, true);
    timers_[0] = Every(
        1.2f,
        [this] {
          // The test keeps the remainder from dividing by zero. With three syllables the highlight
          // goes 0, 1, 2, 0 and so on.
          if (word_->SyllableAmount() > 0)
            word_->HighlightSyllable(syllable_++ % word_->SyllableAmount(), 0.8f, 12.0f);
        },
        this);
  }
  if (Carousel && Carousel->Content()) {
    const auto content = Carousel->Content();
    for (int i = 0; i < content->ChildCount(); ++i)
      if (const auto card = content->GetChild(i)->GetComponent<UICarouselItemBase>())
        Carousel->AddItem(card);
    // Called once all the cards are in, so that the buttons reflect the full set. Children without
    // a card component were passed over.
    Carousel->UpdateButtons();
    timers_[1] = Every(
        2.5f, [this] { Carousel->MoveNext(); }, this);
  }
  if (Arrow) Arrow->Show();
  if (Switch) {
    Switch->Init();
    if (Switch->Toggle) {
      // Brings the switch in line with its toggle's present value before the timer starts flipping
      // it.
      Switch->ChangeState(Switch->Toggle->IsOn());
      timers_[2] = Every(
          2.0f, [this] { Switch->Toggle->SetIsOn(!Switch->Toggle->IsOn()); }, this);
    }
  }
  StartMentor();
  StartGlow();
}

void ShellWidgetsShowcase::StartMentor() {
  if (!Mentor) return;
  // The listeners below each keep their own copy of this lambda, since they outlive the call that
  // makes it.
  const auto pop = [this](float from, float to, bool hideAtEnd) {
    if (!Bubble) return;
    Bubble->SetActive(true);
    // Sets the starting size by hand, so each pop begins at `from` whatever size the last one
    // left.
    Bubble->Transform()->SetLocalScale({from, from, 1});
    Platform::Tween tween = Platform::Tweens::Scale(Bubble->Transform(), to, 0.25f);
    if (hideAtEnd) {
      // The callback holds its own reference to the bubble instead of `this`, and tests it again
      // because the bubble may be gone by the time the tween is killed.
      const Ref<Platform::GameObject> bubble = Bubble;
      Mentor->SetTween(tween);
      tween.OnKill([bubble] {
        if (bubble) bubble->SetActive(false);
      });
      return;
    }
    Mentor->SetTween(tween);
  };
  Mentor->OnShow().AddListener([pop] { pop(0.0f, 1.0f, false); });
  Mentor->OnHide().AddListener([pop] { pop(1.0f, 0.0f, true); });
  // Comes after the listeners are attached, so that the first line already pops the bubble. The
  // timer then repeats it.
  Speak();
  timers_[3] = Every(
      4.0f, [this] { Speak(); }, this);
}

void ShellWidgetsShowcase::Speak() {
  if (Mentor && Voice) Mentor->PlayMentorSpeech(Voice, {});
}

void ShellWidgetsShowcase::StartGlow() {
  if (Glowing) {
    Glowing->SetSharedMaterial(Platform::Material::Create(Platform::Shader::Find(kGlowingShader)));
    Glowing->GameObject()->SetActive(true);
  }
  if (GlowComposite) {
    GlowComposite->SetSharedMaterial(
        Platform::Material::Create(Platform::Shader::Find("Hidden/GlowComposite")));
  }
}

void ShellWidgetsShowcase::OnDestroy() {
  // Slots that Start did not fill still hold default tweens, and Kill is called on those too.
  for (const Platform::Tween& timer : timers_) timer.Kill();
}

}  // namespace App
