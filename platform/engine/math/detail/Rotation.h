#pragma once
// Conversions between quaternions and 3x3 rotation matrices shared by Quaternion and Matrix4x4.

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Platform::detail {

// The rotation whose matrix has the given (orthonormal) columns. Signs follow Shoemake's
// conversion: w > 0 while the trace is positive, otherwise the component with the largest
// diagonal entry is positive.
Quaternion QuaternionFromColumns(const Vector3& column0, const Vector3& column1,
                                 const Vector3& column2);

}  // namespace Platform::detail
