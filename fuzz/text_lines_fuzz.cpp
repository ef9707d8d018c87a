// Text lines: the streaming reader gives the lines of the slow reference (every line ending,
// UTF-16 after a mark, blank lines at the end dropped or kept), fails only where the reference
// cannot read, and a writer in the file's own encoding gives back what the reader read.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/text_lines.h"
#include "fuzz_files.h"
#include "reference_lines.h"

using trelvo::fuzz::Check;
using trelvo::fuzz::ReadAll;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trelvo::fuzz::FuzzInput input(data, size);
    const bool dropBlankEnd = (input.Byte() & 1) != 0;
    const std::string_view content = input.Rest();
    const std::string path = trelvo::fuzz::WriteScratch("in.txt", content);
    const auto expected = trelvo::fuzz::ReferenceLines(content, dropBlankEnd);

    trelvo::TextLineReader reader(
        path, dropBlankEnd ? trelvo::BlankLinesAtEnd::Dropped : trelvo::BlankLinesAtEnd::Kept);
    const std::vector<std::string> lines =
        ReadAll<std::string>(reader, &trelvo::TextLineReader::ReadLine);
    if (!expected) {
        Check(reader.Failed() && reader.OddUtf16Length(), "an odd UTF-16 file fails");
        // Every line ended before the odd byte is still read, and nothing else.
        const auto before =
            trelvo::fuzz::ReferenceLines(content.substr(0, content.size() - 1), false);
        Check(before && lines.size() <= before->size() && lines.size() + 1 >= before->size() &&
                  std::equal(lines.begin(), lines.end(), before->begin()),
              "the lines before it are read");
        return 0;
    }
    Check(!reader.Failed(), "a readable file reads to its end");
    Check(lines == *expected, "the lines of the reference");

    {
        trelvo::TextLineWriter writer(trelvo::RegularFile(trelvo::fuzz::WriteScratch("out.txt", {}),
                                                          trelvo::RegularFile::Access::Update),
                                      reader.Encoding());
        for (const std::string& line : lines)
            Check(writer.WriteLine(line), "a write succeeds");
        Check(writer.Close(), "the close succeeds");
    }
    trelvo::TextLineReader back(trelvo::fuzz::ScratchFolder() + "/out.txt",
                                trelvo::BlankLinesAtEnd::Kept);
    Check(back.Encoding() == reader.Encoding(), "written back in the file's encoding");
    Check(ReadAll<std::string>(back, &trelvo::TextLineReader::ReadLine) == lines,
          "the written lines read back unchanged");
    return 0;
}
