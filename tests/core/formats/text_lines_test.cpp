/*
 * Tests line reading and writing. TextLineReader reads a file line by line, SplitTextLines splits
 * bytes in memory, and the two must agree on every ending rule. CR, LF and CR LF each end a line,
 * and a run of empty lines at the end is dropped unless BlankLinesAtEnd::Kept is asked for. Lines
 * that cross the reader's kTextBufferSize buffer come back whole. Files beginning with a UTF-16
 * mark are decoded to UTF-8 lines, and TextLineWriter ends each line with CR LF in the chosen
 * encoding, so it reproduces those bytes. After ReadLine returns false, Failed, LineTooLong and
 * OddUtf16Length tell a failure apart from the end of the file.
 */
#include "formats/text_lines.h"
#include "platform/file_names.h"

#include <gtest/gtest.h>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

class TextFileTest : public ::testing::Test {
protected:
    std::string Write(const std::string& bytes) { return folder_.Write("in.txt", bytes); }
    // Reads until ReadLine returns false, then checks that the stop was the end of the file rather
    // than a failure, so every caller also asserts a clean read.
    static std::vector<std::string> ReadAll(const std::string& path,
                                            BlankLinesAtEnd blanks = BlankLinesAtEnd::Dropped) {
        TextLineReader reader(path, blanks);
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

struct LineEndingCase {
    const char* name;
    std::string bytes;
    Lines lines;      // with the empty lines at the end dropped
    Lines keptLines;  // with them kept
};

// Joins the file fixture with a row parameter so each row can write its bytes and read them back
// through both readers.
class LineEndingTest : public TextFileTest, public ::testing::WithParamInterface<LineEndingCase> {};

// Four checks per row: the file and memory readers, each with trailing empty lines dropped and
// kept.
TEST_P(LineEndingTest, FileAndMemoryReadersAgree) {
    const std::string path = Write(GetParam().bytes);
    EXPECT_EQ(ReadAll(path), GetParam().lines);
    EXPECT_EQ(SplitTextLines(GetParam().bytes), GetParam().lines);
    EXPECT_EQ(ReadAll(path, BlankLinesAtEnd::Kept), GetParam().keptLines);
    EXPECT_EQ(SplitTextLines(GetParam().bytes, BlankLinesAtEnd::Kept), GetParam().keptLines);
}

// Worked case: "a\n\n\r\n\r" ends "a", then three empty lines (LF, CR LF, CR). Dropped, they
// vanish; kept, they give {"a","","",""}. LF then CR counts as two endings, while CR CR LF is a
// lone CR followed by CR LF. Only the end is trimmed: the leading empty line in
// "blank_lines_inside_stay" survives both modes. A line holding a space is not blank.
INSTANTIATE_TEST_SUITE_P(
    Rules, LineEndingTest,
    ::testing::Values(
        LineEndingCase{"empty_file", "", {}, {}},
        LineEndingCase{"crlf", "a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
        LineEndingCase{"lone_cr", "a\rb\r", {"a", "b"}, {"a", "b"}},
        LineEndingCase{"lone_lf", "a\nb\n", {"a", "b"}, {"a", "b"}},
        LineEndingCase{
            "all_three_mixed", "a\nb\r\nc\rd", {"a", "b", "c", "d"}, {"a", "b", "c", "d"}},
        LineEndingCase{"lf_cr_is_two_endings", "a\n\rb", {"a", "", "b"}, {"a", "", "b"}},
        LineEndingCase{"cr_cr_lf", "a\r\r\nb", {"a", "", "b"}, {"a", "", "b"}},
        LineEndingCase{"last_line_unended", "a\r\nb", {"a", "b"}, {"a", "b"}},
        LineEndingCase{"blank_lines_at_end", "a\n\n\r\n\r", {"a"}, {"a", "", "", ""}},
        LineEndingCase{"only_endings", "\r\n\n", {}, {"", ""}},
        LineEndingCase{"blank_lines_inside_stay",
                       "\na\n\n\nb\n\n",
                       {"", "a", "", "", "b"},
                       {"", "a", "", "", "b", ""}},
        LineEndingCase{"spaces_are_no_blank_line", "a\n \n", {"a", " "}, {"a", " "}},
        LineEndingCase{
            "high_bytes_unchanged", "\xE9\xBF\x80\n", {"\xE9\xBF\x80"}, {"\xE9\xBF\x80"}}),
    trelvo::test::RowName());

TEST_F(TextFileTest, LinesAcrossTheReadBufferEdgeAreWhole) {
    // A CR as the last byte of one read and its LF as the first byte of the next must still
    // make one line ending; a line longer than the buffer must come back whole.
    constexpr std::size_t kBuffer = kTextBufferSize;
    // With kBuffer - 1 bytes before it, the CR sits at offset kBuffer - 1, the last byte of a full
    // first read.
    const std::string first(kBuffer - 1, 'a');
    // Ten bytes longer than the buffer, so no single read can hold it.
    const std::string longLine(kBuffer + 10, 'b');
    const std::string path = Write(first + "\r\n" + longLine + "\r\nend");
    EXPECT_EQ(ReadAll(path), (Lines{first, longLine, "end"}));
}

TEST_F(TextFileTest, EveryEndingIsFoundAcrossManyBuffers) {
    // A CR-only stretch first (no LF in the first buffers), then LF and CR LF: every line is
    // found whatever the previous buffer held.
    Lines lines;
    std::string bytes;
    // The first 50000 lines end with a lone CR. After that, odd i ends with LF and even i with CR
    // LF.
    for (int i = 0; i < 150000; ++i) {
        lines.push_back("line " + std::to_string(i));
        bytes += lines.back() + (i < 50000 ? "\r" : i % 2 ? "\n" : "\r\n");
    }
    EXPECT_EQ(ReadAll(Write(bytes)), lines);
}

TEST_F(TextFileTest, BlankLinesAcrossBuffersAreLinesOnlyBeforeALine) {
    // A run of empty lines longer than the buffer is held back until its end shows whether
    // it closes the file.
    const std::string run(kTextBufferSize + 7, '\n');
    // A run of n LFs after "a" ends "a" and leaves n - 1 empty lines. So the expected list is "a",
    // then kTextBufferSize + 6 empty lines, then "b". The identical run after "b" closes the file
    // and is dropped.
    Lines inside{"a"};
    inside.resize(kTextBufferSize + 7);
    inside.emplace_back("b");
    EXPECT_EQ(ReadAll(Write("a" + run + "b" + run)), inside);
}

TEST_F(TextFileTest, ALineLongerThanTheBoundFailsTheReadingThere) {
    // The bound counts the line without its ending, also when the line straddles reads.
    constexpr std::size_t kBound = 300 * 1024;
    // A line of exactly kBound bytes is accepted. The next line, one byte longer, fails. After the
    // failure ReadLine keeps returning false, so "never read" is not delivered.
    const std::string atBound(kBound, 'a');
    TextLineReader reader(Write(atBound + "\r\n" + atBound + "b\r\nnever read\r\n"),
                          BlankLinesAtEnd::Dropped, kBound);
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, atBound);
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(reader.LineTooLong());
    EXPECT_FALSE(reader.ReadLine(line));
}

// The writer replaces the old content. An empty line becomes a bare CR LF, and a 300 KiB line is
// written whole, with no bound on writing.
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

// The UTF-16 form of UTF-8 text as other programs write it (Python's codecs do the same).
std::string Utf16(std::string_view utf8, TextEncoding encoding) {
    // The encoding's mark comes first, then the converted text, so the reader sees the mark at the
    // start of the file.
    std::string bytes(MarkOf(encoding));
    AppendUtf8AsUtf16(utf8, encoding, bytes);
    return bytes;
}

// A UTF-16 input with the UTF-8 lines and the encoding the reader must report for it.
struct Utf16Case {
    const char* name;
    std::string bytes;
    Lines lines;
    TextEncoding encoding;
};

class Utf16ReadTest : public TextFileTest, public ::testing::WithParamInterface<Utf16Case> {};

TEST_P(Utf16ReadTest, LinesComeAsUtf8) {
    TextLineReader reader(Write(GetParam().bytes));
    Lines lines;
    std::string line;
    while (reader.ReadLine(line))
        lines.push_back(line);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(reader.Encoding(), GetParam().encoding);
}

// Each std::string(..., n) passes its length because the bytes hold NULs, which would otherwise
// end the literal early. A lone unit of a surrogate pair becomes a replacement character and does
// not fail the read. A UTF-8 mark is not stripped and leaves the encoding as Bytes.
INSTANTIATE_TEST_SUITE_P(
    Marks, Utf16ReadTest,
    ::testing::Values(
        // Written byte by byte so that the test does not lean on the encoder it checks.
        Utf16Case{"le_polish_lf",
                  std::string("\xFF\xFE{\x00"
                              "1\x00}\x00\x5B\x01\n\x00",
                              10),
                  {"{1}\xC5\x9B"},
                  TextEncoding::Utf16Le},
        Utf16Case{"be_hebrew_crlf",
                  std::string("\xFE\xFF\x05\xD0\x00\r\x00\n\x00x", 10),
                  {"\xD7\x90", "x"},
                  TextEncoding::Utf16Be},
        Utf16Case{"le_surrogate_pair",
                  std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6),
                  {"\xF0\x9F\x98\x80"},
                  TextEncoding::Utf16Le},
        Utf16Case{"le_lone_surrogates_replaced",
                  std::string("\xFF\xFE\x00\xDE"
                              "a\x00\x3D\xD8",
                              8),
                  {"\xEF\xBF\xBD"
                   "a\xEF\xBF\xBD"},
                  TextEncoding::Utf16Le},
        Utf16Case{"mark_alone", "\xFF\xFE", {}, TextEncoding::Utf16Le},
        Utf16Case{
            "utf8_mark_passes_through", "\xEF\xBB\xBFx", {"\xEF\xBB\xBFx"}, TextEncoding::Bytes}),
    trelvo::test::RowName());

TEST_F(TextFileTest, Utf16LinesAcrossReadsAndBackThroughTheWriter) {
    // Units, surrogate pairs and CR LF cut by the read buffer at every offset come back whole;
    // the writer gives the same bytes back.
    for (const TextEncoding encoding : {TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        Lines lines;
        std::string utf8;
        for (int i = 0; i < 60000; ++i) {
            // Every third line carries a character needing a UTF-16 surrogate pair; the others a
            // two-byte UTF-8 character. 60000 lines make the file more than three buffers long.
            lines.push_back(std::to_string(i) + (i % 3 ? " \xD0\x96" : " \xF0\x9F\x98\x80"));
            utf8 += lines.back() + "\r\n";
        }
        const std::string bytes = Utf16(utf8, encoding);
        ASSERT_GT(bytes.size(), 3 * kTextBufferSize);
        EXPECT_EQ(ReadAll(Write(bytes)), lines);

        // A separate output file per encoding, so the second pass does not meet the first one's
        // file.
        const std::string name = std::string("out") + std::string(NameOf(encoding));
        TextLineWriter writer(RegularFile(folder_.File(name), RegularFile::Access::CreateNew),
                              encoding);
        for (const std::string& line : lines)
            ASSERT_TRUE(writer.WriteLine(line));
        ASSERT_TRUE(writer.Close());
        EXPECT_EQ(folder_.Read(name), bytes);
    }
}

TEST_F(TextFileTest, AnOddUtf16FileFailsAtItsLastLine) {
    // Nine bytes in all, an odd count. The first line comes back, and the failure is reported at
    // the unfinished last line, with OddUtf16Length set and LineTooLong clear.
    TextLineReader reader(
        Write(std::string("\xFF\xFE"
                          "a\x00\n\x00"
                          "b\x00"
                          "c",
                          9)));
    std::string line;
    ASSERT_TRUE(reader.ReadLine(line));
    EXPECT_EQ(line, "a");
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_TRUE(reader.Failed());
    EXPECT_TRUE(reader.OddUtf16Length());
    EXPECT_FALSE(reader.LineTooLong());
}

TEST_F(TextFileTest, ALineFreeUtf16FileFailsAtTheBound) {
    constexpr std::size_t kBound = 100 * 1024;
    // Three times the bound with no line ending: the very first ReadLine fails with LineTooLong,
    // so the bound holds for UTF-16 before any ending is seen.
    TextLineReader reader(Write(Utf16(std::string(3 * kBound, 'x'), TextEncoding::Utf16Le)),
                          BlankLinesAtEnd::Dropped, kBound);
    std::string line;
    EXPECT_FALSE(reader.ReadLine(line));
    EXPECT_TRUE(reader.LineTooLong());
}

// An empty path does not open. A folder fails with FileError::NotRegular. IsPlainFile holds only
// for the written file among these.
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
