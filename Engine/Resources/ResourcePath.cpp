/*
 * Checks resource paths and maps them to files under a root, working on the text alone without
 * asking the disk. Normalize does the main checks and yields the canonical form used as a key
 * elsewhere; Resolve builds on it, adds the extension and compares the result with the root.
 * Refusals are thrown as ResourceError, with the path first made printable.
 */
#include "Engine/Resources/ResourcePath.h"

#include <fmt/format.h>

#include "Engine/Core/Errors.h"

namespace engine {

namespace {

[[noreturn]] void Refuse(std::string_view path, std::string_view reason) {
    throw ResourceError(
        fmt::format("Resource path \"{}\" is refused: {}", ResourcePath::Printable(path), reason));
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string ResourcePath::Printable(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        // Compared as unsigned: where char is signed, UTF-8 bytes from 0x80 up would be negative
        // and count as control bytes. A newline comes out as \x0a.
        auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            out += "\\0";
        } else if (byte < 0x20 || byte == 0x7f) {
            out += fmt::format("\\x{:02x}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::string ResourcePath::Normalize(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) {
        Refuse(path, "it contains a NUL byte");
    }
    if (path.empty()) {
        Refuse(path, "it is empty");
    }
    // Tested before the general backslash check, so "\x" is reported as absolute and "a\b" as
    // containing a backslash.
    if (path.front() == '/' || path.front() == '\\' ||
        (path.size() >= 2 && IsAsciiLetter(path[0]) && path[1] == ':')) {
        Refuse(path, "it is absolute");
    }
    if (path.find('\\') != std::string_view::npos) {
        Refuse(path, "it contains a backslash");
    }

    std::string out;
    out.reserve(path.size());
    size_t start = 0;
    // The bound is inclusive so that a trailing '/' yields one last empty segment, which is
    // dropped like the others. "a//./b/" splits into "a", "", ".", "b" and "", and comes out as
    // "a/b".
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view segment = path.substr(start, end - start);
        // Only a whole segment of two dots is refused; "a..b" is an ordinary name.
        if (segment == "..") {
            Refuse(path, "it contains a \"..\" segment");
        }
        if (!segment.empty() && segment != ".") {
            if (!out.empty()) {
                out += '/';
            }
            out += segment;
        }
        start = end + 1;
    }
    if (out.empty()) {
        Refuse(path, "it names no resource");
    }
    return out;
}

std::string ResourcePath::FileName(std::string_view path) {
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void ResourcePath::CheckExtension(std::string_view extension) {
    if (extension.empty()) {
        return;
    }
    // The length 3 is spelled out because the set ends in a NUL, which would otherwise cut it
    // short.
    if (extension.front() != '.' ||
        extension.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) {
        throw ResourceError(fmt::format(
            "Resource extension \"{}\" is refused: it must be a '.' and a plain name", Printable(extension)));
    }
}

std::filesystem::path ResourcePath::Resolve(const std::filesystem::path& root, std::string_view path,
                                            std::string_view extension) {
    std::string relative = Normalize(path);
    CheckExtension(extension);
    // Appended as text, so a dot already in the name survives: "Data/v1.2" with ".json" becomes
    // "Data/v1.2.json".
    relative += extension;

    // Normalize already rules out every escape; this second, purely lexical look at the final path keeps
    // the root a hard boundary should those rules ever be loosened.
    std::filesystem::path base = root.lexically_normal();
    std::filesystem::path file = (base / relative).lexically_normal();
    std::filesystem::path inside = file.lexically_relative(base);
    // The empty test must come first, as an empty path has no first element to look at.
    if (inside.empty() || inside == "." || *inside.begin() == "..") {
        Refuse(path, "it leaves the resource root");
    }
    return file;
}

}  // namespace engine
