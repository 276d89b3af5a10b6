#pragma once
// layer: leaf

#include <cstdint>
#include <string>


namespace game {

// A named constant of the game economy; its value is parsed when read.
class GameConstantEconomy {
public:
    std::string id;
    std::string value;

    template <class Io>
    void Members(Io& io) {
        io("id", id);
        io("value", value);
    }
};

}  // namespace game
