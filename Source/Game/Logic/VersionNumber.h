#pragma once
// layer: leaf

#include <cstdint>

namespace game {

// A four-part version number (major.minor.build.revision), as the statistics keep a configuration's
// version.
struct VersionNumber {
    int32_t Major = 0;
    int32_t Minor = 0;
    int32_t Build = 0;
    int32_t Revision = 0;

    template <class Io>
    void Members(Io& io) {
        io("Major", Major);
        io("Minor", Minor);
        io("Build", Build);
        io("Revision", Revision);
    }
};

}  // namespace game
