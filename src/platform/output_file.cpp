/*
 * Writes a file through a temporary sibling that is moved over the target only on Commit, leaving
 * the system calls to output_system. The constructor checks the target, then creates
 * "<target>.partial-<pid>" exclusively, stepping to numbered names when a stale one is in the way.
 * Commit syncs, closes and moves it; Discard, also run by the destructor and by move assignment,
 * closes and removes whatever temporary is still owned. Moves hand over the temporary's name and
 * empty the source's, so only one object ever removes it.
 */
#include "platform/output_file.h"

#include <utility>

#include "platform/file_names.h"
#include "platform/output_file_system.h"

namespace trelvo {
namespace {

// A killed run with the same process id may have left its file: take the next free name
// rather than touch it.
constexpr int kNameAttempts = 100;

}  // namespace

OutputFile::OutputFile(const std::string& target, Replace replace)
    : target_(replace == Replace::Existing ? FollowLinks(target) : target), replace_(replace) {
    // An empty target leaves the file closed, with error_ at its default, Missing.
    if (target.empty())
        return;
    error_ = output_system::CheckTarget(target_, replace);
    if (error_ != FileError::None)
        return;
    const std::string stem = target_ + ".partial-" + std::to_string(output_system::ProcessId());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        // With process 4242 and target "out.mkv": "out.mkv.partial-4242", then
        // "out.mkv.partial-4242-1" up to "-99"; after 100 taken names error_ stays Exists.
        const std::string name = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        file_ = RegularFile(name, RegularFile::Access::CreateNew);
        error_ = file_.Error();
        if (file_.IsOpen()) {
            temporary_ = name;
            output_system::KeepPermissions(target_, temporary_);
            return;
        }
        // Only a taken name is worth another try; any other failure ends the search.
        if (error_ != FileError::Exists)
            return;
    }
}

OutputFile::OutputFile(RegularFile file) : file_(std::move(file)), error_(file_.Error()) {}

OutputFile::~OutputFile() { Discard(); }

OutputFile::OutputFile(OutputFile&& other) noexcept
    : file_(std::move(other.file_)),
      error_(other.error_),
      target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      replace_(other.replace_) {}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this != &other) {
        Discard();
        file_ = std::move(other.file_);
        error_ = other.error_;
        target_ = std::move(other.target_);
        temporary_ = std::exchange(other.temporary_, {});
        replace_ = other.replace_;
    }
    return *this;
}

bool OutputFile::Write(const char* data, std::size_t size) { return file_.Write(data, size); }

bool OutputFile::Commit() {
    if (temporary_.empty())
        return file_.Close();
    // The data reaches the disk before the name does, so no crash can show a short file under
    // the target's name.
    const bool written = output_system::SyncFile(file_) && file_.Close();
    if (written && output_system::MoveIntoPlace(temporary_, target_, replace_)) {
        temporary_.clear();
        return true;
    }
    Discard();
    return false;
}

void OutputFile::Discard() {
    file_.Close();
    if (!temporary_.empty())
        output_system::RemoveFile(std::exchange(temporary_, {}));
}

bool OutputIsInput(const std::string& outputPath, const std::string& inputName,
                   const RegularFile& input) {
    return NameTheSameFile(inputName, outputPath) ||
           RegularFile(outputPath, RegularFile::Access::Read).SameFileAs(input);
}

}  // namespace trelvo
