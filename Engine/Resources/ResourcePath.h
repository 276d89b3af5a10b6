#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Resource paths name assets under the resource root, without extension ("Popups/LevelWinPopup").
// Some of them come from remote configuration, so every path is checked here before it touches the
// filesystem: anything that could leave the root is refused with engine::ResourceError.
class ResourcePath {
public:
    ResourcePath() = delete;

    // Checks a path and returns its canonical form: repeated '/' folded, "." segments and a trailing '/'
    // dropped. Refuses a path that is empty, absolute ("/x", "\x", "C:x"), contains a ".." segment,
    // a NUL byte or a backslash, or names nothing once "." segments are dropped.
    static std::string Normalize(std::string_view path);

    // The last segment: the text after the last '/' (all of it when there is none).
    static std::string FileName(std::string_view path);

    // Refuses an extension that is not empty or a '.' followed by a name without '/', '\' or NUL.
    static void CheckExtension(std::string_view extension);

    // The file that holds a resource: root / normalized path + extension, checked to stay under the root.
    static std::filesystem::path Resolve(const std::filesystem::path& root, std::string_view path,
                                         std::string_view extension);

    // The path in a form fit for a log line: control bytes and NUL written as escapes.
    static std::string Printable(std::string_view path);
};

}  // namespace engine
