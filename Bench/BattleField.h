#pragma once

#include <string>
#include <vector>

namespace zkbench {

// The battle benches' field: 30 x 45 m of walkable cells of 0.25 m.
constexpr float BattleFieldWidth = 30;
constexpr float BattleFieldDepth = 45;
constexpr float BattleFieldCellSize = 0.25f;

// A field of rocks and walls with the gate's block at the middle of the near edge, all of it `scale` times
// as wide and as deep.
inline std::vector<std::string> BattleField(float scale) {
    int columns = static_cast<int>(BattleFieldWidth * scale / BattleFieldCellSize);
    int rows = static_cast<int>(BattleFieldDepth * scale / BattleFieldCellSize);
    std::vector<std::string> text(size_t(rows), std::string(size_t(columns), '.'));
    auto block = [&](float x0, float z0, float x1, float z1) {
        for (int r = static_cast<int>(z0 * scale / BattleFieldCellSize);
             r < static_cast<int>(z1 * scale / BattleFieldCellSize); ++r) {
            for (int c = static_cast<int>(x0 * scale / BattleFieldCellSize);
                 c < static_cast<int>(x1 * scale / BattleFieldCellSize); ++c) {
                // The first text is the far edge.
                text[size_t(rows - 1 - r)][size_t(c)] = '#';
            }
        }
    };
    block(13.5f, 0, 16.5f, 1.5f);  // the gate
    block(4, 8, 12, 9);            // walls before the gate
    block(18, 8, 26, 9);
    block(9, 16, 21, 17);
    block(2, 22, 5, 26);  // rocks
    block(25, 22, 28, 26);
    block(13, 25, 17, 29);
    block(6, 32, 12, 33);
    block(18, 32, 24, 33);
    block(0, 38, 3, 40);
    block(27, 38, 30, 40);
    block(14, 36, 16, 40);
    return text;
}

}  // namespace zkbench
