#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/MathJson.h"
#include "Engine/Core/Math/Mathf.h"
#include "Engine/Core/Math/Plane.h"
#include "Engine/Core/Math/Quaternion.h"
#include "Engine/Core/Math/Ray.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector2Int.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Core/Math/Vector3Int.h"
