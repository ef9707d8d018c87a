#pragma once
// The one way the program writes a file: the bytes go to a temporary file beside the target,
// named "<target>.partial-<process id>" so that a user who finds one after a crash sees what
// it is, and only Commit() puts it in the target's place, once flushed to the disk. Until then
// the target keeps its earlier content whole, whatever stops the program; a temporary file left
// by a killed run never blocks a later run, and no run removes another run's file.
// The platform's half lives in output_file_posix.cpp or output_file_win32.cpp.

#include <cstddef>
#include <string>

#include "platform/file_access.h"

namespace trelvo {

// What Commit() does with an existing target.
enum class Replace {
    Existing,  // replaced; a target reached through a link is written through the link
    Never,     // kept: Commit() fails and the temporary file goes
};

class OutputFile {
public:
    OutputFile() = default;
    // Creates the temporary file for target. IsOpen() tells whether that worked and Error()
    // why not (NotRegular for a target that exists and is not a regular file, Exists for a
    // target that exists with Replace::Never).
    OutputFile(const std::string& target, Replace replace);
    // Writes straight into file, already open: Commit() only closes it.
    explicit OutputFile(RegularFile file);
    // A temporary file not committed is removed.
    ~OutputFile();
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    FileError Error() const { return error_; }
    RegularFile& File() { return file_; }
    const RegularFile& File() const { return file_; }
    // Writes all of data; false on a failure. The disk starts taking a temporary file's bytes
    // while the rest is still being written, so that Commit() waits for little.
    bool Write(const char* data, std::size_t size);
    // The name written at the end: the target with its links followed (Replace::Existing).
    const std::string& Target() const { return target_; }

    // Flushes the file to the disk, closes it and moves it to the target's name; false, with
    // the temporary file removed and the target as it was, on any failure.
    bool Commit();
    // Closes and removes the temporary file, leaving the target as it was.
    void Discard();

private:
    RegularFile file_;
    FileError error_ = FileError::Missing;
    std::string target_;
    std::string temporary_;  // empty when writing straight into the target
    Replace replace_ = Replace::Existing;
};

// True when writing outputPath would write the input opened from inputName: the names lead to
// the same file once links are followed (a link to an output not written yet, too), or the
// file outputPath reaches now is input (device and inode, or file ID on Windows). The tools ask
// it for every input before they read a byte.
bool OutputIsInput(const std::string& outputPath, const std::string& inputName,
                   const RegularFile& input);

}  // namespace trelvo
