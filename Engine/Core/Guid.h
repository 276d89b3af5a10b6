#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier. New ones are random (version 4) from a generator of their own, so making ids
// never disturbs the game's seeded Random. Safe to use from any thread.
class Guid {
public:
    using Bytes = std::array<uint8_t, 16>;

    // The empty id (all zero).
    Guid() = default;
    explicit Guid(const Bytes& bytes) : _bytes(bytes) {}

    static Guid NewGuid();
    static Guid Empty() { return Guid(); }

    // Makes NewGuid's sequence repeatable from now on.
    static void SeedForTests(uint64_t seed);
    // Seeds the generator from the device's entropy again, as at start-up.
    static void Reset();

    // 32 lowercase hex digits in groups 8-4-4-4-12.
    std::string ToString() const;
    // Accepts exactly the 8-4-4-4-12 form, in upper or lower case hex; anything else gives nothing.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    const Bytes& GetBytes() const { return _bytes; }

    bool operator==(const Guid&) const = default;
    // Byte order, which is also the order of the texts.
    std::strong_ordering operator<=>(const Guid&) const = default;

private:
    Bytes _bytes{};
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    size_t operator()(const engine::Guid& guid) const noexcept;
};
