#include "base/reflection/Builder.h"
#include "games/chemistry/detail/ChemistryTypeParts.h"
#include "games/chemistry/experiments/ChemistryFindBromine.h"
#include "games/chemistry/experiments/MercuryChemistryMiniGame.h"

namespace Velmoor::App::Chemistry::detail {

namespace {

void RegisterBromine(Base::Reflection::ModuleBuilder& module) {
  using Magnifier = ChemistryFindBromineMagnifier;
  module.Class<Magnifier>("Velmoor.App.Chemistry.ChemistryFindBromineMagnifier")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_center", &Magnifier::_center)
      .Field("_camera", &Magnifier::_camera)
      .Field("_dragCollider2D", &Magnifier::_dragCollider2D)
      .Field("_miniGameInformer", &Magnifier::_miniGameInformer)
      .Field("_magnifierAnimator", &Magnifier::_magnifierAnimator)
      .Method("CommandAllowDrag", &Magnifier::CommandAllowDrag)
      .Method("CommandDenyDrag", &Magnifier::CommandDenyDrag)
      .Method("MoveBack", &Magnifier::MoveBack);
  using Bromine = ChemistryFindBromine;
  module.Class<Bromine>("Velmoor.App.Chemistry.ChemistryFindBromine")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_magnifier", &Bromine::_magnifier)
      .Field("_bromineTransform", &Bromine::_bromineTransform)
      .Field("_bromineAnimator", &Bromine::_bromineAnimator)
      .Field("_minDistance", &Bromine::_minDistance)
      .Field("_maxDistance", &Bromine::_maxDistance)
      .Field("_arrowHand", &Bromine::_arrowHand);
}

void RegisterMercury(Base::Reflection::ModuleBuilder& module) {
  using Mercury = MercuryChemistryMiniGame;
  using Drop = Mercury::BallDescritor;
  module.Enum<Mercury::BallState>("Velmoor.App.Chemistry.MercuryChemistryMiniGame.BallState")
      .Value(Mercury::BallState::Idle, "Idle")
      .Value(Mercury::BallState::Magneting, "Magneting")
      .Value(Mercury::BallState::Magneted, "Magneted");
  module.Struct<Drop>("Velmoor.App.Chemistry.MercuryChemistryMiniGame.BallDescritor")
      .DefaultConstructor()
      .Field("_ball", &Drop::_ball)
      .Field("_shadow", &Drop::_shadow)
      .Field("_bone", &Drop::_bone);
  module.Class<Mercury>("Velmoor.App.Chemistry.MercuryChemistryMiniGame")
      .Base<Platform::MonoBehaviour>()
      .DefaultConstructor()
      .Field("_animator", &Mercury::_animator)
      .Field("_charCollider", &Mercury::_charCollider)
      .Field("_onBallsHideEvent", &Mercury::_onBallsHideEvent)
      .Field("_onBallStartMagneted", &Mercury::_onBallStartMagneted)
      .Field("_magnetAnimator", &Mercury::_magnetAnimator)
      .Field("_magnetCenter", &Mercury::_magnetCenter)
      .Field("_balls", &Mercury::_balls)
      .Field("_magnetMoveSound", &Mercury::_magnetMoveSound)
      .Field("_mercuryDropToBallsSound", &Mercury::_mercuryDropToBallsSound)
      .Field("_hand", &Mercury::_hand)
      .Field("_arrowHand", &Mercury::_arrowHand)
      .Field("_arrowHandTarget", &Mercury::_arrowHandTarget)
      .Field("_magnetReturnTime", &Mercury::_magnetReturnTime)
      .Field("_magnetRadius", &Mercury::_magnetRadius)
      .Field("_magnetingSpeed", &Mercury::_magnetingSpeed)
      .Method("PlayFallDownToDropsSound", &Mercury::PlayFallDownToDropsSound)
      .Method("OnBallsEndDropping", &Mercury::OnBallsEndDropping)
      .Method("OnMercuryClick", &Mercury::OnMercuryClick);
}

}  // namespace

void RegisterChemistryExperimentTypes(Base::Reflection::ModuleBuilder& module) {
  RegisterBromine(module);
  RegisterMercury(module);
}

}  // namespace Velmoor::App::Chemistry::detail
