/*
 * Backs OutputFile on POSIX: stat and lstat judge the target, chmod copies its mode to the
 * temporary, and the final move is a rename, or a no-replace rename, followed by an fsync of the
 * folder that holds it.
 */
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/output_file_system.h"

namespace trelvo::output_system {
namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // "a/b/c" gives "a/b", "/c" gives "/", and a bare "c" gives the current folder ".".
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The new name is only durable once the folder that holds it is.
bool SyncFolder(const std::string& path) {
    const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool MoveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // EINVAL or ENOSYS mean the flag or call is unsupported; any other error, such as EEXIST for a
    // taken name, is a real failure.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the exclusive rename: a new link fails just as surely on a taken
    // name.
    if (::link(from.c_str(), to.c_str()) != 0)
        return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

FileError CheckTarget(const std::string& target, Replace replace) {
    struct stat status {};
    // lstat rather than stat, so a dangling link still takes the name and counts as existing.
    if (replace == Replace::Never)
        return ::lstat(target.c_str(), &status) == 0 ? FileError::Exists : FileError::None;
    // A missing target may be created; stat follows links, so a link to a regular file passes.
    if (::stat(target.c_str(), &status) != 0)
        return FileError::None;
    return S_ISREG(status.st_mode) ? FileError::None : FileError::NotRegular;
}

void KeepPermissions(const std::string& target, const std::string& temporary) {
    struct stat status {};
    // 07777 keeps the permission, setuid, setgid and sticky bits and drops the file-type bits; a
    // failed stat leaves the temporary's mode as created.
    if (::stat(target.c_str(), &status) == 0)
        ::chmod(temporary.c_str(), status.st_mode & 07777);
}

unsigned long ProcessId() { return static_cast<unsigned long>(::getpid()); }

bool SyncFile(RegularFile& file) { return file.Sync(); }

bool MoveIntoPlace(const std::string& temporary, const std::string& target, Replace replace) {
    const bool moved = replace == Replace::Existing
                           ? ::rename(temporary.c_str(), target.c_str()) == 0
                           : MoveWithoutReplacing(temporary, target);
    return moved && SyncFolder(target);
}

void RemoveFile(const std::string& path) { ::unlink(path.c_str()); }

}  // namespace trelvo::output_system
