/*
 * Implements file_names.h on POSIX with std::filesystem. Every call uses the error_code overloads,
 * so nothing throws: a failure gives false, an empty result or the name as it is.
 */
#include <filesystem>
#include <system_error>

#include "platform/file_names.h"

// POSIX names are bytes: std::filesystem passes them through unchanged.
namespace trelvo {

namespace fs = std::filesystem;

bool PathExists(const std::string& path) {
    std::error_code error;
    // fs::exists follows links, so a dangling link counts as absent.
    return !path.empty() && fs::exists(path, error);
}

bool IsPlainFile(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool MakeFolders(const std::string& folder) {
    std::error_code error;
    // The error here is ignored; only whether a folder stands there afterwards decides, so an
    // existing folder gives true.
    fs::create_directories(folder, error);
    return fs::is_directory(folder, error);
}

std::vector<std::string> ListPlainFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entries(fs::path(folder), error);
    // The walk stops at the first error and keeps the names gathered so far.
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code typeError;
        // This follows links, so a link to a regular file is listed too.
        if (entries->is_regular_file(typeError))
            names.push_back(entries->path().filename().string());
    }
    return names;
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    if (path.empty())
        return {};
    const fs::path absolute = fs::absolute(path, error);
    return error ? std::string() : absolute.string();
}

std::string FollowLinks(const std::string& path) {
    // The system's own bound on links in one name.
    constexpr int kMaxLinks = 40;
    fs::path followed = path;
    std::error_code error;
    // symlink_status does not follow the name, so a dangling link is still followed one step.
    for (int links = 0; links < kMaxLinks && fs::is_symlink(fs::symlink_status(followed, error));
         ++links) {
        const fs::path target = fs::read_symlink(followed, error);
        if (error)
            break;
        // A relative target counts from the link's folder: /a/b pointing to ../c gives /a/../c.
        followed = target.is_absolute() ? target : followed.parent_path() / target;
    }
    return followed.string();
}

bool NameTheSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    // equivalent is false when either name is missing.
    if (fs::equivalent(a, b, error))
        return true;
    // A file that does not exist yet, or a link to one: compare where the names lead.
    const fs::path canonicalA = fs::weakly_canonical(FollowLinks(a), error);
    // If the names cannot be resolved, only identical bytes match.
    if (error)
        return a == b;
    const fs::path canonicalB = fs::weakly_canonical(FollowLinks(b), error);
    if (error)
        return a == b;
    return canonicalA == canonicalB;
}

bool IsPathSeparator(char c) { return c == '/'; }

bool StartsWithDrive(std::string_view) { return false; }

}  // namespace trelvo
