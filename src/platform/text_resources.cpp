/*
 * Turns a relative resource name into the contents of a text file below one root folder. load()
 * has resolve() check the spelling of the name first and then where the file really lies, and
 * opens it only after both pass. Each failure along the way is logged as a warning and ends in
 * nullopt, so a caller gets the whole text or none.
 */
#include "platform/text_resources.h"
#include "platform/log_text.h"

#include <fstream>
#include <system_error>

namespace tarvenia {

namespace {
constexpr const char* kExtension = ".txt";
constexpr std::size_t kReadChunk = 16 * 1024;

// True when `path` is `root` itself or lies below it; both are canonical.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    // Compared component by component, because a plain string prefix would let /data/assets-old
    // pass as lying inside /data/assets.
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r) return false;
    return true;
}
}  // namespace

std::optional<std::string> textResourceNameProblem(const std::string& name) {
    if (name.empty()) return "the name is empty";
    if (name.find('\0') != std::string::npos) return "the name holds a NUL character";
    if (name.find('\\') != std::string::npos) return "the name holds a backslash";
    // Joining an absolute path to the root with operator/ would drop the root altogether.
    if (name.front() == '/') return "the name is an absolute path";
    // Matches anywhere, so a harmless "a..b" is refused as well.
    if (name.find("..") != std::string::npos) return "the name holds \"..\"";
    return std::nullopt;
}

FileTextResources::FileTextResources(std::filesystem::path root, spdlog::logger& log)
    : root_(std::move(root)), log_(log) {}

// The file the name stands for, once it is known to be a regular file inside the folder.
std::optional<std::filesystem::path> FileTextResources::resolve(const std::string& name) {
    if (auto problem = textResourceNameProblem(name)) {
        log_.warn("Text resource refused: {}", *problem);
        return std::nullopt;
    }
    std::error_code ec;
    auto root = std::filesystem::canonical(root_, ec);
    if (ec) {
        log_.warn("Text resource {}: the folder {} cannot be read", quotedForLog(name), quotedForLog(root_.string()));
        return std::nullopt;
    }
    // canonical() follows symbolic links and fails when nothing exists there, so a missing file
    // ends here and a link out of the folder shows its real target to isInside().
    auto file = std::filesystem::canonical(root / (name + kExtension), ec);
    if (ec) {
        log_.warn("Text resource {} not found", quotedForLog(name));
        return std::nullopt;
    }
    if (!isInside(file, root)) {
        log_.warn("Text resource {} refused: it leads outside the assets folder", quotedForLog(name));
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(file, ec)) {
        log_.warn("Text resource {} is not a regular file", quotedForLog(name));
        return std::nullopt;
    }
    return file;
}

std::optional<std::string> FileTextResources::load(const std::string& name) {
    auto file = resolve(name);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        log_.warn("Text resource {} cannot be opened", quotedForLog(name));
        return std::nullopt;
    }
    // Read in chunks and stop past the cap, so a file that grows while it is read is still caught.
    std::string text;
    char chunk[kReadChunk];
    // The last, short read sets the fail state but still delivers bytes, which gcount() catches:
    // 20000 bytes arrive as 16384 and then 3616.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, std::size_t(in.gcount()));
        if (text.size() > kMaxBytes) {
            log_.warn("Text resource {} is larger than {} bytes; not used", quotedForLog(name), kMaxBytes);
            return std::nullopt;
        }
    }
    // Reaching the end sets only eof and fail, so bad() singles out a real read error; an empty
    // file gives an empty string, not nullopt.
    if (in.bad()) {
        log_.warn("Text resource {} cannot be read", quotedForLog(name));
        return std::nullopt;
    }
    return text;
}

}  // namespace tarvenia
