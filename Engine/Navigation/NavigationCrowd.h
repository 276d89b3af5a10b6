#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Navigation/NavigationGrid.h"

namespace engine {

class NavigationAgent;

// Every navigation agent, in the order they were made, and their step at FrameStage::Navigation:
//  1. each agent takes its place (a move by other code counts) and works out the velocity its path asks for;
//  2. a spatial hash of the agents is built, cells about two radii wide, so each agent looks only at the
//     agents in the cells around its own (O(N·k), k the agents near one);
//  3. each agent steers for its path's velocity bent away from the agents close ahead, within its
//     acceleration, and moves; a move into a blocked cell slides along the cell's side or stops;
//  4. agents that still overlap are pushed apart (a standing agent gives way less than a walking one), twice,
//     each push kept on the surface;
//  5. each agent's object is put at its place.
// Agents are visited in the same order at every phase, so a run repeats exactly.
class NavigationCrowd {
public:
    static void Add(NavigationAgent& agent);
    static void Remove(NavigationAgent& agent);
    // Makes sure the step is in the running application's frame.
    static void EnsureStep();
    static void Step(float deltaTime);
    static void Reset();
};

}  // namespace engine
