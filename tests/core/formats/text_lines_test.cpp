#include "formats/text_lines.h"
#include "formats/file_names.h"

#include <gtest/gtest.h>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& bytes) { return folder_.Write("in.txt", bytes); }
    static std::vector<std::string> ReadAll(const std::string& path,
                                            LineEnds ends = LineEnds::CrOrCrLf) {
        TextLineReader reader(path, ends);
        std::vector<std::string> lines;
        std::string line;
        while (reader.ReadLine(line))
            lines.push_back(line);
        EXPECT_FALSE(reader.Failed());
        return lines;
    }

    test::TempFolder folder_;
};

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

class LineEndingTest : public TextFileTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(LineEndingTest, FileAndMemoryReadersAgree) {
    EXPECT_EQ(ReadAll(Write(GetParam().bytes)), GetParam().lines);
    EXPECT_EQ(SplitTextLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, LineEndingTest,
    ::testing::Values(SplitCase{"empty_file", "", {}}, SplitCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                      SplitCase{"lone_cr", "a\rb\r", {"a", "b"}},
                      SplitCase{"lone_lf_stays", "a\nb\r\nc", {"a\nb", "c"}},
                      SplitCase{"last_line_unended", "a\r\nb", {"a", "b"}},
                      SplitCase{"two_endings_give_empty_line", "a\r\n\r\n", {"a", ""}},
                      SplitCase{"only_ending", "\r\n", {""}},
                      SplitCase{"cr_cr_lf", "a\r\r\nb", {"a", "", "b"}},
                      SplitCase{"high_bytes_unchanged", "\xE9\xBF\x80\r\n", {"\xE9\xBF\x80"}}),
    trelvo::test::RowName());

TEST_F(TextFileTest, LinesAcrossTheReadBufferEdgeAreWhole) {
    // A CR as the last byte of one read and its LF as the first byte of the next must still
    // make one line ending; a line longer than the buffer must come back whole.
    constexpr std::size_t kBuffer = kTextBufferSize;
    const std::string first(kBuffer - 1, 'a');
    const std::string longLine(kBuffer + 10, 'b');
    const std::string path = Write(first + "\r\n" + longLine + "\r\nend");
    EXPECT_EQ(ReadAll(path), (Lines{first, longLine, "end"}));
}

TEST_F(TextFileTest, AnyEndingReadsLfCrAndCrLfAcrossManyBuffers) {
    // A CR-only stretch first (no LF in the first buffers), then LF and CR LF: every line is
    // found whatever the previous buffer held.
    Lines lines;
    std::string bytes;
    for (int i = 0; i < 150000; ++i) {
        lines.push_back("line " + std::to_string(i));
        bytes += lines.back() + (i < 50000 ? "\r" : i % 2 ? "\n" : "\r\n");
    }
    EXPECT_EQ(ReadAll(Write(bytes), LineEnds::AnyEnding), lines);
    EXPECT_EQ(ReadAll(Write("a\nb\r\nc\rd\n\ne"), LineEnds::AnyEnding),
              (Lines{"a", "b", "c", "d", "", "e"}));
}

TEST_F(TextFileTest, ALineLongerThanTheBoundFailsTheReadingThere) {
    // The bound counts the line without its ending, also when the line straddles reads.
    constexpr std::size_t kBound = 300 * 1024;
    const std::string atBound(kBound, 'a');
    TextLineReader reader(Write(atBound + "\r\n" + atBound + "b\r\nnever read\r\n"),
                          LineEnds::CrOrCrLf, kBound);
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, atBound);
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(reader.LineTooLong());
    EXPECT_FALSE(reader.ReadLine(line));
}

TEST_F(TextFileTest, WriterEndsEveryLineWithCrLfAndEmptiesTheFile) {
    const std::string path = folder_.Write("out.txt", "old content that must go");
    {
        TextLineWriter writer(path);
        ASSERT_TRUE(writer.IsOpen());
        EXPECT_TRUE(writer.WriteLine("{1}{2}x"));
        EXPECT_TRUE(writer.WriteLine(""));
        EXPECT_TRUE(writer.WriteLine(std::string(300 * 1024, 'z')));
        EXPECT_TRUE(writer.Close());
    }
    EXPECT_EQ(folder_.Read("out.txt"), "{1}{2}x\r\n\r\n" + std::string(300 * 1024, 'z') + "\r\n");
}

TEST_F(TextFileTest, MissingFilesAndFolders) {
    EXPECT_FALSE(TextLineReader(folder_.File("missing")).IsOpen());
    EXPECT_FALSE(TextLineReader("").IsOpen());
    EXPECT_FALSE(TextLineWriter(folder_.File("no/such/folder")).IsOpen());
    EXPECT_EQ(TextLineReader(folder_.Folder()).OpenError(), FileError::NotRegular);
    EXPECT_FALSE(IsPlainFile(folder_.Folder()));
    EXPECT_FALSE(IsPlainFile(folder_.File("missing")));
    EXPECT_TRUE(IsPlainFile(Write("x")));
}

}  // namespace
}  // namespace trelvo
