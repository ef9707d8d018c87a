// Language sections put on real windows: the section rules, and the shipped files on every
// window that has a section.

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

#include "formats/text_lines.h"
#include "formats/text_rules.h"
#include "lang/language_choice.h"
#include "lang/language_file.h"
#include "param_names.h"
#include "player/keys_help_window.h"
#include "player/language_chooser.h"
#include "player/main_window.h"
#include "tools/merge_window.h"
#include "tools/sync_window.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

using test::ProgramFolderUiTest;
using test::ShownText;

// What the keys window shows after a load: its six lines in section order.
std::vector<std::string> KeysWindowTexts(const QWidget& window) {
    // Reads section 3's controls in ControlTexts order, so index k matches the file's k-th line of
    // the section.
    std::vector<std::string> texts;
    for (const ControlText& row : ControlTexts(3))
        texts.push_back(ShownText(window, row.control, row.property).toStdString());
    return texts;
}

// Same order as KeysWindowTexts, so a "*" at index k is replaced by the built-in text of the same
// control.
std::vector<std::string> BuiltInKeysTexts() {
    std::vector<std::string> texts;
    for (const ControlText& row : ControlTexts(3))
        texts.emplace_back(row.builtIn);
    return texts;
}

struct SectionCase {
    const char* name;
    std::string file;
    // "*" stands for the control's built-in text.
    std::vector<std::string> shown;
};

class SectionRulesTest : public ProgramFolderUiTest,
                         public ::testing::WithParamInterface<SectionCase> {};

TEST_P(SectionRulesTest, KeysWindowShowsWhatItsSectionHolds) {
    const SectionCase& c = GetParam();
    // The file is loaded into the shared table before Form_Load, which applies it.
    LoadLanguage(WriteFile("Rules.Lng", c.file), state_.Languages);
    auto* window = new Form3(context_, nullptr);
    window->Form_Load();
    std::vector<std::string> expected = c.shown;
    const std::vector<std::string> builtIn = BuiltInKeysTexts();
    // E.g. CutShort expects {"k0","k1","*","*","*","*"}, which becomes k0, k1 followed by the
    // built-in texts of the last four controls.
    for (std::size_t k = 0; k < expected.size(); ++k) {
        if (expected[k] == "*")
            expected[k] = builtIn[k];
    }
    EXPECT_EQ(KeysWindowTexts(*window), expected);
    window->close();
}

// Nine lines for section 1, six for 4, one for 5 and three for 6: 19 lines. With the six keys
// lines that makes the 25 original lines.
const std::string kOtherSections =
    "1:a\r\n1:b\r\n1:c\r\n1:d\r\n1:e\r\n1:f\r\n1:g\r\n1:h\r\n1:i\r\n"
    "4:a\r\n4:b\r\n4:c\r\n4:d\r\n4:e\r\n4:f\r\n5:a\r\n6:a\r\n6:b\r\n6:c\r\n";
const std::string kKeysSection = "3:k0\r\n3:k1\r\n3:k2\r\n3:k3\r\n3:k4\r\n3:k5\r\n";
const std::vector<std::string> kKeysTexts = {"k0", "k1", "k2", "k3", "k4", "k5"};
const std::vector<std::string> kUnchanged = {"*", "*", "*", "*", "*", "*"};

// Line n reads "n:nn" for n from 1 to 25.
std::string NumberedLines() {
    std::string file;
    for (int line = 1; line <= 25; ++line)
        file += std::to_string(line) + ":n" + std::to_string(line) + "\r\n";
    return file;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SectionRulesTest,
    ::testing::Values(
        SectionCase{"KeysAfterOtherWindows", kOtherSections + kKeysSection, kKeysTexts},
        SectionCase{"KeysFirst", kKeysSection + kOtherSections, kKeysTexts},
        SectionCase{"OnlyHeadNumbered", "0:Name\r\n3:k0\r\n:k1\r\n:k2\r\n0:k3\r\n:k4\r\n:k5\r\n",
                    kKeysTexts},
        SectionCase{"LeadingZeroCode", "03:k0\r\n:k1\r\n:k2\r\n:k3\r\n:k4\r\n:k5\r\n", kKeysTexts},
        SectionCase{"TrailingLetterCode", "3a:k0\r\n:k1\r\n:k2\r\n:k3\r\n:k4\r\n:k5\r\n",
                    kKeysTexts},
        SectionCase{"SecondSameCodeIsOrdinaryLine",
                    "3:k0\r\n3:k1\r\n:k2\r\n:k3\r\n:k4\r\n:k5\r\n3:late\r\n", kKeysTexts},
        SectionCase{"NumberedLinesTakeTheWrongLines",
                    NumberedLines(),
                    {"n3", "n4", "n5", "n6", "n7", "n8"}},
        SectionCase{"OneLineFile", "3:k0\r\n", kUnchanged},
        SectionCase{"NoSection", "0:a\r\n2:b\r\n1.5:c\r\n", kUnchanged},
        SectionCase{"CutShort", "0:Name\r\n3:k0\r\n3:k1\r\n", {"k0", "k1", "*", "*", "*", "*"}},
        SectionCase{"EmptyTextsEmptyCaptions",
                    "3:\r\n3:k1\r\n3:\r\n3:k3\r\n3:\r\n3:k5\r\n",
                    {"", "k1", "", "k3", "", "k5"}}),
    trelvo::test::RowName());

// The shipped files open with the 25 lines of the original sections, one per window in the
// order 1, 3, 4, 5, 6; the added sections follow.
constexpr int kOriginalLines = 25;
// Indexed by section number: 1 starts at 0, 3 at 9, 4 at 15, 5 at 21 and 6 at 22. Section 6's
// three lines end at 25. Entries 0 and 2 are unused.
constexpr int kSectionStart[] = {0, 0, 0, 9, 15, 21, 22};
constexpr int kWindows[] = {1, 3, 4, 5, 6};

struct ShippedLine {
    std::string code;
    std::string text;
};

// Splits each line at its first ':' and trims both sides. With no ':', find gives npos, npos + 1
// wraps to 0, and the whole line becomes both code and text.
std::vector<ShippedLine> ShippedLines(const std::string& path) {
    std::vector<ShippedLine> lines;
    TextLineReader reader(path);
    std::string line;
    while (reader.ReadLine(line)) {
        const std::size_t colon = line.find(':');
        lines.push_back({std::string(TrimBlanks(line.substr(0, colon))),
                         std::string(TrimBlanks(line.substr(colon + 1)))});
    }
    return lines;
}

// The sections that hold window's controls: its own, its added one, and for the main window
// the timing section.
std::vector<int> SectionsOf(int window) {
    std::vector<int> sections = {window, window + kAddedSectionOffset};
    if (window == 1) {  // the main window
        sections.push_back(kEncodingSection);
        sections.push_back(kMainWindowTimingSection);
    }
    return sections;
}

// Where a section begins: at its fixed place for an original section, else at its head.
std::size_t SectionStart(const std::vector<ShippedLine>& lines, int section) {
    // Sections 0 to 6 use the fixed table. A later section is found by its head line's code, and a
    // missing head gives lines.size(), which the callers' bounds assertions then reject.
    if (section <= 6)
        return static_cast<std::size_t>(kSectionStart[section]);
    const auto head = std::ranges::find(lines, std::to_string(section), &ShippedLine::code);
    return static_cast<std::size_t>(head - lines.begin());
}

std::string ShippedPath(const char* file) {
    return std::string(TRELVO_PROGRAM_FOLDER) + "/" + file;
}

TEST(ShippedLanguageFilesTest, SpanishHoldsTheBuiltInTextsAndEnglishTranslatesEveryLine) {
    const std::vector<ShippedLine> spanish = ShippedLines(ShippedPath("Espanol.Lng"));
    const std::vector<ShippedLine> english = ShippedLines(ShippedPath("English.Lng"));
    for (const std::vector<ShippedLine>* file : {&spanish, &english}) {
        for (int window : kWindows) {
            const std::size_t added = SectionStart(*file, window + kAddedSectionOffset);
            EXPECT_GE(added, static_cast<std::size_t>(kOriginalLines))
                << "section " << window + kAddedSectionOffset << " is not after the original ones";
            ASSERT_LE(added + ControlTexts(window + kAddedSectionOffset).size(), file->size());
        }
    }
    // The failure message's and the font dialog's, of no numbered window.
    std::vector<int> sections = {kFailureTextsSection, kFontDialogSection};
    for (int window : kWindows)
        std::ranges::copy(SectionsOf(window), std::back_inserter(sections));
    for (int section : sections) {
        std::size_t k = SectionStart(spanish, section);
        // Both files must place each section at the same line, so line k of one matches line k of
        // the other.
        ASSERT_EQ(k, SectionStart(english, section)) << section;
        for (const ControlText& row : ControlTexts(section)) {
            // Spanish must equal the trimmed built-in text and English must not be empty. Only
            // added sections must also differ, because some original English lines equal the
            // Spanish ones.
            EXPECT_EQ(spanish[k].text, TrimBlanks(row.builtIn)) << section << row.control;
            EXPECT_FALSE(english[k].text.empty()) << section << row.control;
            if (section > 6) {  // "Frame Rate" and "Delay" are both
                EXPECT_NE(english[k].text, spanish[k].text) << section << row.control;
            }
            ++k;
        }
    }
}

struct ShippedCase {
    const char* file;
    int window;
};

class ShippedOnWindowTest : public ProgramFolderUiTest,
                            public ::testing::WithParamInterface<ShippedCase> {
protected:
    // Opens the case's window with its shipped file beside the program, remembered as chosen.
    std::unique_ptr<QWidget> OpenWithShippedFile(const ShippedCase& c) {
        // Copies the shipped file into the temporary program folder and records it as the
        // remembered choice.
        QFile::copy(QString::fromStdString(ShippedPath(c.file)),
                    QString::fromStdString(FilePath(c.file)));
        SaveLanguageChoice(context_.programFolder, c.file);
        return OpenWindow(c.window);
    }
    // Opens the window as the program does, with the remembered language.
    std::unique_ptr<QWidget> OpenWindow(int window) {
        // The main window loads the remembered language in its own Form_Load. The other windows
        // get a reset table filled from the remembered choice first.
        if (window == 1) {
            auto main = std::make_unique<Form1>(context_, state_);
            main->Form_Load();
            return main;
        }
        state_.Languages = ResetLanguageTable();
        LoadLanguageChoice(context_.programFolder, {context_.programFolder}, state_.Languages);
        switch (window) {
            case 3:
                return Loaded(new Form3(context_, nullptr));
            case 4:
                return Loaded(new Form4(context_, nullptr, [] { return std::string(); }));
            case 5:
                // The chooser's texts for the main window are sent to ignoredMainTexts_, which
                // drops them.
                return Loaded(new Form5(context_, nullptr, ignoredMainTexts_));
            default:
                return Loaded(new Form6(context_, nullptr));
        }
    }

    template <typename Window>
    std::unique_ptr<QWidget> Loaded(Window* window) {
        // The unique_ptr is then the window's only deleter, so closing it does not delete it a
        // second time.
        window->setAttribute(Qt::WA_DeleteOnClose, false);  // owned by the test
        window->Form_Load();
        return std::unique_ptr<QWidget>(window);
    }

    struct IgnoredTexts : LanguageTarget {
        // Drops every text, so the chooser has no main window to update.
        void SetControlText(std::string_view, TextProperty, const std::string&) override {}
    } ignoredMainTexts_;
};

TEST_P(ShippedOnWindowTest, EveryListedControlShowsTheFilesText) {
    const ShippedCase& c = GetParam();
    const std::unique_ptr<QWidget> window = OpenWithShippedFile(c);
    const std::vector<ShippedLine> lines = ShippedLines(FilePath(c.file));
    for (int section : SectionsOf(c.window)) {
        std::size_t k = SectionStart(lines, section);
        // Checked before lines[k] is read, so a short file fails cleanly.
        ASSERT_LE(k + ControlTexts(section).size(), lines.size()) << section;
        for (const ControlText& row : ControlTexts(section)) {
            EXPECT_EQ(ShownText(*window, row.control, row.property).toStdString(), lines[k].text)
                << section << row.control;
            ++k;
        }
    }
}

// A caption fits when a button's text lies within the button's contents, and a label, sized to
// its text, lies within the window without running into another control. Returns the controls
// whose captions do not fit, with what was measured.
QStringList CaptionsThatDoNotFit(const QWidget& window) {
    const auto isControl = [](const QWidget* widget) {
        return qobject_cast<const QLabel*>(widget) ||
               qobject_cast<const QAbstractButton*>(widget) ||
               qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
               qobject_cast<const QAbstractItemView*>(widget);
    };
    QList<const QWidget*> controls;
    // Only direct children visible within the window are checked, and nested widgets are skipped.
    for (const QWidget* widget : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (widget->isVisibleTo(&window) && isControl(widget))
            controls.append(widget);

    QStringList faults;
    for (const QWidget* control : controls) {
        const QFontMetrics metrics = control->fontMetrics();
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The style's contents rectangle sets the room. A fault reads like "Command1: 80 px of
            // text in 64 px".
            const int room = button->style()
                                 ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                                 .width();
            if (metrics.horizontalAdvance(button->text()) > room)
                faults << QStringLiteral("%1: %2 px of text in %3 px")
                              .arg(button->objectName())
                              .arg(metrics.horizontalAdvance(button->text()))
                              .arg(room);
            // Push buttons get only the width check. Other controls serve only as obstacles for
            // labels.
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(control);
        if (!label || label->text().isEmpty())
            continue;
        int textWidth = 0;
        // A multi-line label's width is that of its widest line.
        for (const QString& line : label->text().split(QLatin1Char('\n')))
            textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
        if (textWidth > label->contentsRect().width())
            faults << label->objectName() + QStringLiteral(": cut short");
        if (!window.rect().contains(label->geometry()))
            faults << label->objectName() + QStringLiteral(": beyond the window's edge");
        // Any overlap is a fault, so two overlapping labels each report the other.
        for (const QWidget* other : controls)
            if (other != label && other->geometry().intersects(label->geometry()))
                faults << label->objectName() + QStringLiteral(" runs into ") + other->objectName();
    }
    return faults;
}

TEST_P(ShippedOnWindowTest, EveryCaptionFitsItsPlace) {
    const ShippedCase& c = GetParam();
    const std::unique_ptr<QWidget> window = OpenWithShippedFile(c);
    const QStringList faults = CaptionsThatDoNotFit(*window);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShippedOnWindowTest,
    ::testing::Values(ShippedCase{"Espanol.Lng", 1}, ShippedCase{"Espanol.Lng", 3},
                      ShippedCase{"Espanol.Lng", 4}, ShippedCase{"Espanol.Lng", 5},
                      ShippedCase{"Espanol.Lng", 6}, ShippedCase{"English.Lng", 1},
                      ShippedCase{"English.Lng", 3}, ShippedCase{"English.Lng", 4},
                      ShippedCase{"English.Lng", 5}, ShippedCase{"English.Lng", 6}),
    [](const auto& testCase) {
        // E.g. "Espanol.Lng" with window 3 gives "EspanolOnWindow3".
        std::string file = testCase.param.file;
        return file.substr(0, file.find('.')) + "OnWindow" + std::to_string(testCase.param.window);
    });

}  // namespace
}  // namespace trelvo
