// Telling the formats apart by the shape of a file's first lines, from one open.
#include "formats/subtitle_format.h"

#include <gtest/gtest.h>

#include <string>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

using test::TempFolder;

// One detection case: the row name used for the test, the file name given to the written file, the
// bytes written, and the format the detector must report.
struct DetectRow {
    const char* name;
    const char* fileName;
    std::string bytes;
    SubtitleFormat format;
};

// gtest builds a fresh fixture for each test, so each row gets its own temporary folder and the
// shared file name "f" never meets another row's file.
class OpenSubtitleFileTest : public ::testing::TestWithParam<DetectRow> {
protected:
    TempFolder folder_;
};

// Detection may look ahead, but the returned file must be back at byte zero. Reading
// row.bytes.size() bytes must return exactly what was written, including any leading mark bytes.
TEST_P(OpenSubtitleFileTest, TellsTheFormatAndLeavesTheFileAtItsStart) {
    const DetectRow& row = GetParam();
    OpenedSubtitleFile opened = OpenSubtitleFile(folder_.Write(row.fileName, row.bytes));
    ASSERT_FALSE(opened.failure);
    EXPECT_EQ(opened.format, row.format);
    std::string start(row.bytes.size(), '\0');
    // For the "empty" row the size is zero, so the read must return 0 and start stays empty.
    ASSERT_EQ(opened.file.Read(start.data(), start.size()),
              static_cast<std::ptrdiff_t>(row.bytes.size()));
    EXPECT_EQ(start, row.bytes);
}

// Content wins over the extension: "f.srt" holding {1}{2} lines is MicroDvd. An arrow time line
// marks SubRip even without a number, or with a malformed or negative time. A number not directly
// followed by a time line falls back to MicroDvd. "WEBVTT" must stand apart from what follows. A
// .vtt or .ass name decides only when the content shows no header. A file that is empty or holds
// only blanks is Blank.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenSubtitleFileTest,
    ::testing::Values(
        DetectRow{"subrip", "f", "1\r\n00:00:01,000 --> 00:00:02,000\r\nx\r\n",
                  SubtitleFormat::SubRip},
        DetectRow{"subrip_lf_bom_blank_first", "f",
                  "\xEF\xBB\xBF\n\n12\n0:00:01.000 --> 0:00:02.000\nx\n", SubtitleFormat::SubRip},
        DetectRow{"subrip_malformed_time_line_by_its_shape", "f.txt",
                  "1\n00:01:39 --> 00:01:41,040\nx\n", SubtitleFormat::SubRip},
        DetectRow{"subrip_without_number", "f", "00:00:01,000 --> 00:00:02,000\nx\n",
                  SubtitleFormat::SubRip},
        DetectRow{"subrip_negative_time", "f", "1\n-00:00:01,000 --> 00:00:02,000\nx\n",
                  SubtitleFormat::SubRip},
        DetectRow{"microdvd", "f.srt", "{1}{2}x\r\n", SubtitleFormat::MicroDvd},
        DetectRow{"microdvd_with_arrow_in_text", "f", "{1}{2}a --> b\r\n",
                  SubtitleFormat::MicroDvd},
        DetectRow{"microdvd_bom", "f", "\xEF\xBB\xBF{1}{2}x\r\n", SubtitleFormat::MicroDvd},
        DetectRow{"number_then_text", "f", "1\r\nHello\r\n", SubtitleFormat::MicroDvd},
        DetectRow{"number_blank_time", "f", "1\r\n\r\n00:00:01,000 --> 00:00:02,000\r\n",
                  SubtitleFormat::MicroDvd},
        DetectRow{"number_only", "f", "1", SubtitleFormat::MicroDvd},
        DetectRow{"webvtt_header", "f.txt", "WEBVTT - from a tool\n\n00:01.000 --> 00:02.000\nx\n",
                  SubtitleFormat::WebVtt},
        DetectRow{"webvtt_by_name_without_header", "f.VTT", "00:01.000 --> 00:02.000\nx\n",
                  SubtitleFormat::WebVtt},
        DetectRow{"webvtt_word_glued_is_not_a_header", "f", "WEBVTTX\n", SubtitleFormat::MicroDvd},
        DetectRow{"substation_script_info", "f.txt", "\xEF\xBB\xBF[Script Info]\r\nTitle: x\r\n",
                  SubtitleFormat::SubStationAlpha},
        DetectRow{"substation_by_name", "f.ass", "[Events]\n", SubtitleFormat::SubStationAlpha},
        DetectRow{"empty", "f", "", SubtitleFormat::Blank},
        DetectRow{"blank_lines", "f.vtt", "\xEF\xBB\xBF \r\n\t\n", SubtitleFormat::Blank}),
    trelvo::test::RowName());

// A missing path and a folder path give different failure kinds, so callers can word the two
// messages apart.
TEST(OpenSubtitleFile, SaysWhyAFileCannotBeOpened) {
    TempFolder folder;
    EXPECT_EQ(OpenSubtitleFile(folder.File("missing.srt")).failure,
              ReadFailure{ReadFailureKind::CannotOpen});
    EXPECT_EQ(OpenSubtitleFile(folder.Folder()).failure,
              ReadFailure{ReadFailureKind::NotRegularFile});
}

}  // namespace
}  // namespace trelvo
