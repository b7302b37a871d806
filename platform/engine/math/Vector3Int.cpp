#include "platform/engine/math/Vector3Int.h"

#include "base/Errors.h"

namespace Platform {

int& Vector3Int::operator[](int index) {
  switch (index) {
    case 0:
      return x;
    case 1:
      return y;
    case 2:
      return z;
    default:
      throw Base::IndexOutOfRangeException(
          "Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
  }
}

int Vector3Int::operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

}  // namespace Platform
