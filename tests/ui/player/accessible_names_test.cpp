// What a keyboard and screen-reader user meets: every control reached by Tab has a name and a
// description in the chosen language, and the tool windows' controls are told apart.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "find_control.h"
#include "lang/language_choice.h"
#include "lang/window_texts.h"
#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "param_names.h"
#include "player/keys_help_window.h"
#include "player/language_chooser.h"
#include "player/subtitle_bar.h"
#include "scripted_key_state.h"
#include "tools/merge_window.h"
#include "tools/sync_window.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

using test::ProgramFolderUiTest;

// One control as a screen reader would announce it.
struct Heard {
    QString control;  // object name
    QString name;
    QString description;
};

// What a screen reader says of a control: the label that names it (a buddy label), else its
// own name; and its description.
Heard HeardOf(QWidget* control) {
    // Qt builds the accessible interface for the widget, so every QWidget yields one.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(control);
    QString name = access->text(QAccessible::Name);
    // Each buddy label replaces the name, so with several labels the last one reported wins; with
    // none, the control's own accessible name stays.
    for (const auto& [other, relation] : access->relations(QAccessible::Label))
        name = other->text(QAccessible::Name);
    return {control->objectName(), name, access->text(QAccessible::Description)};
}

// The focus's control; an editable combo box holds its focus in its line edit.
QWidget* FocusedControl() {
    // When nothing has focus this is null, and null is returned.
    QWidget* focus = QApplication::focusWidget();
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
        return focus->parentWidget();
    return focus;
}

// Tabs once round the window from first, keyboard only, and hears each control on the way.
std::vector<Heard> TabRound(QWidget& window, QWidget* first) {
    // Key clicks only move focus inside the active window, so the window is activated and waited
    // for first.
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    std::vector<Heard> heard;
    // A do-while hears the first control before the loop can stop on it. The round ends when focus
    // is back on first, or after 30 controls if the tab chain never comes back.
    do {
        heard.push_back(HeardOf(FocusedControl()));
        // The key goes to the real focus widget, which for an editable combo box is its inner line
        // edit rather than the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (FocusedControl() != first && heard.size() < 30);
    return heard;
}

// One language under test: the row's name, the language file chosen, and the names expected in tab
// order.
struct LanguageRow {
    std::string name;
    const char* file;  // shipped file chosen, or null for the built-in texts
    std::vector<const char*> names;
};

class MainWindowHeardTest : public ProgramFolderUiTest,
                            public ::testing::WithParamInterface<LanguageRow> {};

// Tabs round the main window in one language and checks each control's name and that its
// description is in that same language.
TEST_P(MainWindowHeardTest, EveryControlOnTheTabRoundHasANameAndADescription) {
    const LanguageRow& row = GetParam();
    // A shipped file is copied into the test's folder and chosen before Form1 is built, so
    // Form_Load loads it; the built-in row copies nothing.
    if (row.file) {
        QFile::copy(QStringLiteral(TRELVO_PROGRAM_FOLDER "/") + QLatin1String(row.file),
                    QString::fromStdString(FilePath(row.file)));
        SaveLanguageChoice(context_.programFolder, row.file);
    }
    Form1 form(context_, state_, std::make_unique<test::ScriptedKeyState>());
    form.Form_Load();
    // The round starts and ends at the file name box.
    const std::vector<Heard> heard = TabRound(form, test::TxtFileName(form));
    // The tab order must match the expected list exactly, twelve controls in each row.
    ASSERT_EQ(heard.size(), row.names.size());
    for (std::size_t k = 0; k < heard.size(); ++k) {
        SCOPED_TRACE(heard[k].control.toStdString());
        EXPECT_EQ(heard[k].name, QString::fromLatin1(row.names[k]));
        EXPECT_FALSE(heard[k].description.isEmpty());
        // The control's built-in description, looked up by its object name.
        const std::string builtIn(BuiltInText(1 + kAddedSectionOffset,
                                              heard[k].control.toStdString(),
                                              TextProperty::AccessibleDescription));
        // Equality with the built-in text must hold exactly when no file was chosen: the built-in
        // row must use it, and the English row must differ from it on every control.
        EXPECT_EQ(heard[k].description.toStdString() == builtIn, row.file == nullptr)
            << "described in another language: " << heard[k].description.toStdString();
    }
}

// Expected names in tab order; the built-in texts are in Spanish, and the start box's name keeps
// its two spaces.
INSTANTIATE_TEST_SUITE_P(
    Languages, MainWindowHeardTest,
    ::testing::Values(LanguageRow{"BuiltIn",
                                  nullptr,
                                  {"Archivo", "Examinar", "Frame Rate", "Ejecutar",
                                   "Iniciar en  (hs:min:seg)", "Fuente", "Botones",
                                   "Fusionar Subtitulos", "Lenguaje", "Sincronizar",
                                   "Tiempo exacto (MicroDVD)", "Codificacion del texto"}},
                      LanguageRow{"English",
                                  "English.Lng",
                                  {"File", "Browse", "Frame Rate", "Play", "Start at  (h:min:s)",
                                   "Font", "Keys", "Merge Subtitles", "Language", "Synchronize",
                                   "Exact timing (MicroDVD)", "Text encoding"}}),
    test::RowName());

// A tool window under test: its row name and a function that builds and loads it in the given
// context.
struct ToolRow {
    std::string name;
    ToolWindow* (*open)(WindowContext&);
};

class ToolWindowHeardTest : public ProgramFolderUiTest,
                            public ::testing::WithParamInterface<ToolRow> {};

// Checks every focusable control of a tool window for a non-empty name and description, and that
// no two controls share a name.
TEST_P(ToolWindowHeardTest, EveryControlHasItsOwnNameAndADescription) {
    ToolWindow* window = GetParam().open(context_);
    QList<QWidget*> controls;
    // isVisibleTo judges against the window itself, so hidden parts of the window are skipped
    // whether or not it is on screen; line edits inside combo boxes are skipped so each box counts
    // once.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisibleTo(window) && widget->focusPolicy() & Qt::TabFocus &&
            !qobject_cast<QComboBox*>(widget->parentWidget()))
            controls.append(widget);
    ASSERT_FALSE(controls.isEmpty());
    QStringList names;
    for (QWidget* control : controls) {
        const Heard heard = HeardOf(control);
        SCOPED_TRACE(heard.control.toStdString());
        EXPECT_FALSE(heard.name.isEmpty());
        EXPECT_FALSE(heard.description.isEmpty());
        // Names must differ within one window, or a screen-reader user could not tell two controls
        // apart.
        EXPECT_FALSE(names.contains(heard.name))
            << "two controls are called " << heard.name.toStdString();
        names << heard.name;
    }
    window->close();
}

// A LanguageTarget that drops every text it is given, so the language chooser can be built with no
// main window behind it.
struct IgnoredTexts : LanguageTarget {
    void SetControlText(std::string_view, TextProperty, const std::string&) override {}
} ignoredMainTexts;

// Runs Form_Load and hands the window back as a ToolWindow, for rows whose window types differ.
template <class Window>
ToolWindow* Loaded(Window* window) {
    window->Form_Load();
    return window;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ToolWindowHeardTest,
    ::testing::Values(
        ToolRow{"Synchronizer",
                [](WindowContext& context) {
                    // The synchronizer with no parent and a callback that gives an empty string.
                    return Loaded(new Form4(context, nullptr, [] { return std::string(); }));
                }},
        ToolRow{"LanguageChooser",
                [](WindowContext& context) {
                    // The language chooser sends its texts to ignoredMainTexts.
                    return Loaded(new Form5(context, nullptr, ignoredMainTexts));
                }},
        ToolRow{"Merger",
                [](WindowContext& context) { return Loaded(new Form6(context, nullptr)); }}),
    test::RowName());

using test::MainWindowTest;

// A long path may not fit in the box, so the tip must carry all of it.
TEST_F(MainWindowTest, FileBoxShowsItsWholePathAsATip) {
    const std::string path = WriteFile("a film with a long name.sub", "{0}{24}A\r\n");
    form_->OpenFile(path);
    EXPECT_EQ(test::TxtFileName(*form_)->toolTip().toStdString(), path);
}

// The subtitle bar's accessible name follows its text, with CR LF read as a plain line break, and
// falls back to the program's name when the text is empty.
TEST(SubtitleBarHeardTest, TheBarIsReadAsItsSubtitle) {
    PlaybackState playback;
    Form2 bar(playback);
    bar.Form_Load();
    bar.SetText("Hola\r\nmundo");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Name),
              QStringLiteral("Hola\nmundo"));
    bar.SetText({});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&bar)->text(QAccessible::Name),
              QStringLiteral("Trelvo"));
}

}  // namespace
}  // namespace trelvo
