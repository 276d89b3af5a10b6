#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Base64 with the standard alphabet and its closing fill characters, no line breaks.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // White space around the text is skipped (a file may end with a line break). Nothing when the rest is
    // not Base64: a length that is not a multiple of 4, a character outside the alphabet (white space inside
    // included), misplaced fill characters.
    static std::optional<std::string> Decode(std::string_view text);

    // Encodes bytes as they come, appending to `out` in chunks; Finish closes the last block and appends
    // what is left.
    class Writer {
    public:
        explicit Writer(std::string& out) : _out(out) {}
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        void Push(uint8_t byte) {
            _block = (_block << 8) | byte;
            if (++_count == 3) {
                EmitBlock();
            }
        }
        void Finish();

    private:
        static constexpr size_t ChunkSize = 256;

        void EmitBlock();

        std::string& _out;
        char _chunk[ChunkSize];
        size_t _used = 0;
        uint32_t _block = 0;
        int _count = 0;
    };
};

}  // namespace game
