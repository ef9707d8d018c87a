/*
 * Tests the font settings record in Dat.zop. The record is a 200-byte blank-padded name followed
 * by three little-endian 16-bit values: size, bold and italic, with true written as FFFF. Loading
 * creates the default record when the file is missing or unreadable, and leaves a readable file
 * untouched. The file is read as one record only when its length divided by the record size rounds
 * to 1. Saving replaces only the record and keeps any bytes after it. TakeFontChoice rounds sizes
 * half to even, refuses sizes beyond 16 bits, and cuts names at 200 bytes.
 */
#include "settings/font_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "param_names.h"
#include "temp_folder.h"

namespace trelvo {
namespace {

// Every helper works on Dat.zop inside the fixture's temporary folder.
class FontSettingsFile : public ::testing::Test {
protected:
    std::string Folder() const { return folder_.Folder(); }
    std::string Bytes() const { return folder_.Read("Dat.zop"); }
    void Write(const std::string& bytes) const { folder_.Write("Dat.zop", bytes); }

    test::TempFolder folder_;
};

// "Times New Roman" padded to 200 bytes, then size 14 (0E 00), bold true (FF FF) and italic false
// (00 00).
std::string DefaultRecordBytes() {
    return "Times New Roman" + std::string(185, ' ') + std::string("\x0E\x00\xFF\xFF\x00\x00", 6);
}

TEST_F(FontSettingsFile, FirstRunCreatesTheDefaultRecord) {
    FontSettings font;
    LoadFontSettings(Folder(), font);
    EXPECT_EQ(Bytes(), DefaultRecordBytes());
    EXPECT_EQ(font.FontName, "Times New Roman" + std::string(185, ' '));
    EXPECT_EQ(font.Size, 14);
    EXPECT_EQ(font.Bold, true);
    EXPECT_EQ(font.Italic, false);
}

TEST_F(FontSettingsFile, SavedSettingsAreReadBack) {
    FontSettings saved{FixedWidth("DejaVu Sans", kFontNameWidth), -300, false, true};
    ASSERT_TRUE(SaveFontSettings(Folder(), saved));
    EXPECT_EQ(Bytes().size(), kFontRecordSize);
    // -300 is 0xFED4, written little-endian as D4 FE; bold false is 00 00 and italic true is FF
    // FF.
    EXPECT_EQ(Bytes().substr(200), std::string("\xD4\xFE\x00\x00\xFF\xFF", 6));
    FontSettings loaded;
    LoadFontSettings(Folder(), loaded);
    EXPECT_EQ(loaded.FontName, saved.FontName);
    EXPECT_EQ(loaded.Size, -300);  // values from the file are taken as they are
    EXPECT_EQ(loaded.Bold, false);
    EXPECT_EQ(loaded.Italic, true);
}

// 0x0001 and 0x8000 both read as true, and writing them back gives FF FF for each.
TEST(FontRecordTruth, AnyNonZeroValueCountsAsTrue) {
    const std::string record =
        FixedWidth("Arial", kFontNameWidth) + std::string("\x09\x00\x01\x00\x00\x80", 6);
    const FontSettings font = FontFromRecord(record);
    EXPECT_TRUE(font.Bold);
    EXPECT_TRUE(font.Italic);
    EXPECT_EQ(FontRecord(font).substr(202), std::string("\xFF\xFF\xFF\xFF", 4));
}

struct LengthRow {
    std::string name;
    std::size_t length;
    bool readAsRecord;
};

class FontSettingsLength : public FontSettingsFile,
                           public ::testing::WithParamInterface<LengthRow> {};

// A file of "length" bytes: a record naming "Arial", 9 points, italic, then filler.
TEST_P(FontSettingsLength, OneRecordExactlyWhenLengthRoundsToOne) {
    const LengthRow& row = GetParam();
    // resize either pads the record with 'z' or cuts it, so lengths 0 and 103 leave only part of
    // it.
    std::string bytes = FontRecord({FixedWidth("Arial", kFontNameWidth), 9, false, true});
    bytes.resize(row.length, 'z');
    Write(bytes);

    FontSettings font;
    LoadFontSettings(Folder(), font);

    const std::string after = Bytes();
    if (row.readAsRecord) {
        EXPECT_EQ(FontFace(font), "Arial");
        EXPECT_EQ(after, bytes) << "a readable file is not rewritten";
    } else {
        EXPECT_EQ(font.Size, 14);
        EXPECT_EQ(TrimBlanks(font.FontName), "Times New Roman");
        EXPECT_EQ(after.substr(0, kFontRecordSize), DefaultRecordBytes());
        // A longer file keeps the bytes after the first record.
        EXPECT_EQ(after.size(), std::max(row.length, kFontRecordSize));
        if (row.length > kFontRecordSize) {
            EXPECT_EQ(after.substr(kFontRecordSize), bytes.substr(kFontRecordSize));
        }
    }
}

// The record is 206 bytes. 103/206 = 0.5 and 309/206 = 1.5 round half to even, to 0 and to 2, so
// both are rewritten. 104 through 308 round to 1 and are read.
INSTANTIATE_TEST_SUITE_P(
    Lengths, FontSettingsLength,
    ::testing::Values(LengthRow{"Empty", 0, false}, LengthRow{"Bytes103", 103, false},
                      LengthRow{"Bytes104", 104, true}, LengthRow{"Bytes206", 206, true},
                      LengthRow{"Bytes308", 308, true}, LengthRow{"Bytes309", 309, false},
                      LengthRow{"TwoRecords412", 412, false}),
    test::RowName());

// 104 bytes round to one record, so they are read: bytes 104 to 199 of the name and all three
// values come out as zero. FontFace trims the name to empty.
TEST_F(FontSettingsFile, ShortRecordReadsMissingBytesAsZero) {
    Write(std::string(104, ' '));
    FontSettings font;
    LoadFontSettings(Folder(), font);
    EXPECT_EQ(font.FontName, std::string(104, ' ') + std::string(96, '\0'));
    EXPECT_EQ(FontFace(font), "");
    EXPECT_EQ(font.Size, 0);
    EXPECT_EQ(font.Bold, false);
}

// Loading keeps the defaults in memory, and saving reports failure.
TEST_F(FontSettingsFile, FolderThatCannotHoldTheFileLeavesDefaults) {
    // A plain file where the folder should be: nothing can be created in it, whatever the rights.
    const std::string notAFolder = folder_.Write("plain", "x");
    FontSettings font;
    LoadFontSettings(notAFolder, font);
    EXPECT_EQ(font.Size, 14);
    EXPECT_EQ(FontFace(font), "Times New Roman");
    EXPECT_FALSE(SaveFontSettings(notAFolder, font));
}

// No settings folder at all (no HOME): defaults, and no file anywhere, the current folder too.
TEST_F(FontSettingsFile, NoSettingsFolderKeepsDefaultsInMemory) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
    FontSettings font;
    LoadFontSettings("", font);
    const bool saved = SaveFontSettings("", font);
    std::filesystem::current_path(before);
    EXPECT_EQ(font.Size, 14);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(std::filesystem::is_empty(folder_.Path()));
}

// The record is replaced in one step and the bytes after it are kept.
TEST_F(FontSettingsFile, SavingKeepsTheBytesAfterTheRecord) {
    Write(DefaultRecordBytes() + "tail");
    ASSERT_TRUE(SaveFontSettings(Folder(), FontSettings{FixedWidth("A", 200), 9, false, false}));
    EXPECT_EQ(Bytes().substr(0, 1), "A");
    EXPECT_EQ(Bytes().substr(kFontRecordSize), "tail");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

struct ChoiceRow {
    std::string name;
    double pointSize;
    bool taken;
    std::int16_t storedSize;
};

class FontChoice : public ::testing::TestWithParam<ChoiceRow> {};

// Only an accepted choice changes the name, size and styles. A refused one leaves the default
// record, including size 14.
TEST_P(FontChoice, SizeRoundsHalvesToEven) {
    const ChoiceRow& row = GetParam();
    FontSettings font = DefaultFontSettings();
    const bool taken = TakeFontChoice(font, "DejaVu Serif", row.pointSize, false, true);
    EXPECT_EQ(taken, row.taken);
    EXPECT_EQ(font.Size, row.storedSize);
    if (taken) {
        EXPECT_EQ(font.FontName, FixedWidth("DejaVu Serif", kFontNameWidth));
        EXPECT_EQ(font.Bold, false);
        EXPECT_EQ(font.Italic, true);
    } else {
        EXPECT_EQ(font.FontName, DefaultFontSettings().FontName)
            << "a refused choice changes nothing";
    }
}

// 32767.4 rounds to 32767, which fits. 32767.5 would round to 32768, which is past the 16-bit
// range.
INSTANTIATE_TEST_SUITE_P(Sizes, FontChoice,
                         ::testing::Values(ChoiceRow{"TenAndAHalfGivesTen", 10.5, true, 10},
                                           ChoiceRow{"ElevenAndAHalfGivesTwelve", 11.5, true, 12},
                                           ChoiceRow{"Whole", 12, true, 12},
                                           ChoiceRow{"LargestSize", 32767.4, true, 32767},
                                           ChoiceRow{"BeyondSixteenBits", 32767.5, false, 14}),
                         test::RowName());

// A 250-byte name keeps its first 200 bytes.
TEST(FontChoiceName, LongNameIsCutAt200Bytes) {
    FontSettings font;
    ASSERT_TRUE(TakeFontChoice(font, std::string(250, 'n'), 8, true, false));
    EXPECT_EQ(font.FontName, std::string(200, 'n'));
    EXPECT_EQ(font.Bold, true);
}

}  // namespace
}  // namespace trelvo
