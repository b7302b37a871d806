/*
 * Turns one integer draw from the passed FastRandom into a Side.
 */
#include "framework/math/Side.h"

#include "framework/math/FastRandom.h"

namespace Quarn::SideUtil {

Side RandomSide(Quarn::Random::FastRandom& random) { return static_cast<Side>(random.Next(1, 5)); }

}  // namespace Quarn::SideUtil
