/*
 * Compares two vectors within a tolerance and returns a gtest result whose failure text shows both
 * values.
 */
#pragma once

#include <gtest/gtest.h>

#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"

namespace zktest {

// EXPECT_TRUE(NearVector(a, b, tol)) reports both vectors when they are further apart than tol.
inline ::testing::AssertionResult NearVector(engine::Vector3 actual, engine::Vector3 expected, float tol) {
    // The vector type decides what counts as close; the result converts to bool, so EXPECT_TRUE
    // accepts it and prints the streamed text on failure.
    if (engine::Vector3::Approximately(actual, expected, tol)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), expected (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult NearVector(engine::Vector2 actual, engine::Vector2 expected, float tol) {
    // Argument types select this overload, which differs from the Vector3 one only in leaving out
    // z.
    if (engine::Vector2::Approximately(actual, expected, tol)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << "), expected ("
                                         << expected.x << ", " << expected.y << ")";
}

}  // namespace zktest
