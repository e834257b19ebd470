#pragma once
// Text files shipped with the game (language tables and the like), read by a relative name
// without extension: "Languages/en" is Languages/en.txt under the assets folder.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <spdlog/logger.h>

namespace tarvenia {

class TextResources {
public:
    virtual ~TextResources() = default;
    // The file's text, or nothing when it is missing, unreadable or the name is refused.
    virtual std::optional<std::string> load(const std::string& name) = 0;
};

// Reads from one folder. Names come from outside input (a stored language code), so a name
// that could reach a file outside the folder is refused.
class FileTextResources : public TextResources {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    FileTextResources(std::filesystem::path root, spdlog::logger& log);
    std::optional<std::string> load(const std::string& name) override;

private:
    std::optional<std::filesystem::path> resolve(const std::string& name);

    std::filesystem::path root_;
    spdlog::logger& log_;
};

// Why a resource name is refused before the file system is asked, or nothing when it may be used.
std::optional<std::string> textResourceNameProblem(const std::string& name);

}  // namespace tarvenia
