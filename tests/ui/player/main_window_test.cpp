/*
 * Tests the main player window Form1 built by the fixture: its start-up look and defaults, each
 * control's place and text in twips, the Tab order, the start-time box's key filter, the file-open
 * and font dialogs, and the X hotkey that plays the chosen file. Dialogs are driven by
 * WhenModalShows callbacks that run while the dialog is modal, and state_.DialogOpen is checked to
 * be set only for that span. Hotkey tests stop the key timer and call TmrKey_Timer by hand, with
 * keys_ scripting which virtual keys read as down and recording which were tested or watched.
 */
#include "player/main_window.h"
#include "player/font_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <filesystem>

#include "find_control.h"
#include "main_window_controls.h"
#include "main_window_fixture.h"
#include "modal_dialog.h"
#include "param_names.h"
#include "platform/virtual_keys.h"
#include "player/subtitle_bar.h"
#include "trelvo_version.h"
#include "widgets/shape_frame.h"
#include "widgets/twips.h"

namespace trelvo {
namespace {

using test::MainWindowTest;
using test::WhenModalShows;

// A window without a native handle counts as not on top; otherwise the handle's flags must carry
// the stays-on-top hint.
bool OnTop(QWidget* window) {
    return window->windowHandle() &&
           window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Converts each of the four twip values on its own, so the control table can be written in the
// window's own units.
QRect Twips(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// ---- start-up: window, controls, texts, places --------------------------------------------

TEST_F(MainWindowTest, StartsShownOnTopWithItsDefaults) {
    EXPECT_EQ(form_->windowTitle(), "Trelvo  (Micro DVD)");
    EXPECT_EQ(form_->size(), QSize(332, 197));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize()) << "not resizable";
    EXPECT_FALSE(form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(form_->windowIcon().isNull());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(OnTop(form_.get()));
    // Centred before the window manager adds its frame: off by at most the frame's margins.
    const QRect screen = form_->screen()->availableGeometry();
    // frameGeometry includes the frame the window manager adds, hence the 5-pixel tolerance on
    // each axis rather than exact centring.
    EXPECT_LE(std::abs(form_->frameGeometry().center().x() - screen.center().x()), 5);
    EXPECT_LE(std::abs(form_->frameGeometry().center().y() - screen.center().y()), 5);

    EXPECT_EQ(test::CmbFrameRate(*form_)->currentText(), "23.976");
    QStringList rates;
    for (int i = 0; i < test::CmbFrameRate(*form_)->count(); ++i)
        rates << test::CmbFrameRate(*form_)->itemText(i);
    // The preset rates in this exact order; the box is editable, so other rates can be typed too.
    EXPECT_EQ(rates, QStringList({"23.976", "24", "25", "29.97", "30", "50", "60"}));
    EXPECT_TRUE(test::CmbFrameRate(*form_)->isEditable());
    EXPECT_EQ(test::TxtStartHs(*form_)->text(), "0");
    EXPECT_TRUE(test::TxtStartHs(*form_)->alignment().testFlag(Qt::AlignRight));
    EXPECT_EQ(test::TxtFileName(*form_)->text(), "");
    EXPECT_TRUE(test::TxtFileName(*form_)->isReadOnly());
    EXPECT_FALSE(test::Find<QPushButton>(*form_, "BtnAyu")->isVisible());

    // The hotkey timer polls every 30 ms and runs from start-up, but the hotkey starts disarmed
    // and no dialog is counted open.
    EXPECT_EQ(test::TmrKey(*form_)->interval(), 30);
    EXPECT_TRUE(test::TmrKey(*form_)->isActive());
    EXPECT_EQ(form_->HotkeyArmed(), false);
    EXPECT_EQ(state_.DialogOpen, false);
    // After Form_Load the default size 14 is in effect and Dat.zop exists in the program folder.
    EXPECT_EQ(form_->SubtitleFont().Size, 14) << "font settings loaded";
    EXPECT_TRUE(std::filesystem::exists(FilePath("Dat.zop")));
    EXPECT_EQ(test::Find<ShapeFrame>(*form_, "Shape1")->Outline(), QColor(192, 192, 255));
}

// No folder for the settings (an installed copy run without HOME): the defaults hold, and no
// settings file is written, into the program folder least of all.
class SettingsInMemoryTest : public test::ProgramFolderUiTest {};

TEST_F(SettingsInMemoryTest, StartsWithTheDefaultsAndWritesNoSettingsFile) {
    // Set before Form1 is built and loaded, so start-up already sees it; afterwards neither
    // Dat.zop nor Leng.zop may exist.
    context_.settingsInMemory = true;
    Form1 form(context_, state_, std::make_unique<test::ScriptedKeyState>());
    form.Form_Load();
    EXPECT_EQ(form.SubtitleFont().Size, 14);
    EXPECT_FALSE(std::filesystem::exists(FilePath("Dat.zop")));
    EXPECT_FALSE(std::filesystem::exists(FilePath("Leng.zop")));
}

// One row of the control table: object name, place and size in twips, and the text the control
// shows.
struct ControlRow {
    std::string name;
    QRect twips;
    QString text;    // caption, or tool tip for the pictures
    // When false, only the top-left corner is compared and the size just has to be positive.
    bool sizeFixed;  // labels size themselves to their text
};

class MainWindowControl : public MainWindowTest,
                          public ::testing::WithParamInterface<ControlRow> {};

TEST_P(MainWindowControl, HasItsPlaceAndText) {
    const ControlRow& row = GetParam();
    // findChild searches all descendants by object name, so controls inside containers are found
    // as well.
    auto* control = form_->findChild<QWidget*>(QString::fromStdString(row.name));
    ASSERT_NE(control, nullptr);
    const QRect expected =
        Twips(row.twips.x(), row.twips.y(), row.twips.width(), row.twips.height());
    if (row.sizeFixed) {
        EXPECT_EQ(control->geometry(), expected);
    } else {
        EXPECT_EQ(control->pos(), expected.topLeft());
        EXPECT_TRUE(control->width() > 0 && control->height() > 0);
    }
    QString shown;
    // The shown text is read by widget kind; tool buttons and the shape frame fall through to
    // their tool tip.
    if (auto* label = qobject_cast<QLabel*>(control))
        shown = label->text();
    else if (auto* button = qobject_cast<QPushButton*>(control))
        shown = button->text();
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        shown = edit->text();
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        shown = combo->currentText();
    else
        shown = control->toolTip();
    EXPECT_EQ(shown, row.text);
}

// The five pictures sit in a row at y 120 twips, 360 twips apart: 120, 480, 840, 1200, 1560.
// Label4's text joins "V " with the version macro by literal concatenation.
INSTANTIATE_TEST_SUITE_P(
    Table, MainWindowControl,
    ::testing::Values(ControlRow{"Shape1", {45, 45, 1860, 420}, "", true},
                      ControlRow{"ImgFont", {120, 120, 240, 240}, "Fuente", true},
                      ControlRow{"ImgBot", {480, 120, 240, 240}, "Botones", true},
                      ControlRow{"ImgFus", {840, 120, 240, 240}, "Fusionar Subtitulos", true},
                      ControlRow{"ImgLan", {1200, 120, 240, 240}, "Lenguaje", true},
                      ControlRow{"ImgSinc", {1560, 120, 240, 240}, "Sincronizar", true},
                      ControlRow{"Label1", {120, 600, 540, 195}, "Archivo", false},
                      ControlRow{"TxtFileName", {120, 840, 1575, 285}, "", true},
                      ControlRow{"BtnExam", {1800, 840, 375, 255}, "...", true},
                      ControlRow{"Label2", {120, 1200, 825, 195}, "Frame Rate", false},
                      ControlRow{"CmbFrameRate", {120, 1440, 2055, 315}, "23.976", true},
                      ControlRow{
                          "Label5", {2640, 1200, 1575, 195}, "Iniciar en  (hs:min:seg)", false},
                      ControlRow{"TxtStartHs", {2640, 1440, 2175, 285}, "0", true},
                      ControlRow{"BtnPlay", {3000, 1800, 1215, 375}, "Ejecutar", true},
                      ControlRow{"BtnAyu", {240, 1920, 855, 255}, "Botones", true},
                      ControlRow{"Label4", {4440, 1920, 375, 195}, "V " TRELVO_VERSION, false}),
    test::RowName());

TEST_F(MainWindowTest, PicturesShowSixteenPixelArtwork) {
    for (QToolButton* picture :
         {test::Find<QToolButton>(*form_, "ImgFont"), test::Find<QToolButton>(*form_, "ImgBot"),
          test::Find<QToolButton>(*form_, "ImgFus"), test::Find<QToolButton>(*form_, "ImgLan"),
          test::Find<QToolButton>(*form_, "ImgSinc")}) {
        SCOPED_TRACE(picture->objectName().toStdString());
        // Each icon must offer exactly one size, 16 by 16.
        EXPECT_EQ(picture->icon().availableSizes(), QList<QSize>({QSize(16, 16)}));
        EXPECT_EQ(picture->focusPolicy(), Qt::TabFocus) << "reached by Tab, not taken by a click";
    }
}

TEST_F(MainWindowTest, TabMovesThroughTheBoxesThenThePicturesInOrder) {
    form_->activateWindow();
    // Tab only moves focus in an active window, so the test waits for activation first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    test::TxtFileName(*form_)->setFocus();
    QStringList visited;
    // Thirteen steps visit the twelve controls and wrap back to TxtFileName, which checks the
    // cycle closes.
    for (int i = 0; i < 13; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        // The editable combo box's focus sits in its line edit.
        if (focus->parentWidget() == test::CmbFrameRate(*form_))
            focus = test::CmbFrameRate(*form_);
        visited << focus->objectName();
        // The key goes to the real focus widget, the combo's line edit in that case, not the
        // mapped name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // The timing choice, added later, comes last.
    EXPECT_EQ(visited, QStringList({"TxtFileName", "BtnExam", "CmbFrameRate", "BtnPlay",
                                    "TxtStartHs", "ImgFont", "ImgBot", "ImgFus", "ImgLan",
                                    "ImgSinc", "ChkExact", "CmbEncoding", "TxtFileName"}));
}

// ---- the start-time box keeps only clock characters --------------------------------------

TEST_F(MainWindowTest, StartTimeBoxKeepsOnlyClockCharacters) {
    QLineEdit* box = test::TxtStartHs(*form_);
    // Sets the text, puts the cursor at the end without selecting, types each key and returns what
    // the box then holds.
    const auto typed = [box](const QString& before, const QString& keys) {
        box->setText(before);
        box->end(false);
        QTest::keyClicks(box, keys);
        return box->text();
    };
    EXPECT_EQ(typed("", "1:02:03"), "1:02:03");
    // Only digits, colon and minus pass: "1.5" drops the period, giving "15", and "-7a b" drops
    // the letters and the space, giving "-7".
    EXPECT_EQ(typed("", "1.5"), "15");
    EXPECT_EQ(typed("", "-7a b"), "-7");

    box->setText("12");
    box->end(false);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "12") << "Backspace is a character and is dropped";

    QApplication::clipboard()->setText("99");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "12") << "the paste shortcut's character is dropped";

    box->home(false);
    // The cursor goes to the start first, so Delete removes the "1" of "12" and leaves "2".
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), "2") << "Delete makes no character and still works";
}

// ---- the file-open dialog -----------------------------------------------------------------

TEST_F(MainWindowTest, FileDialogPutsTheChosenPathInTheBox) {
    const std::string path = WriteFile("film.SUB", "{0}{24}A\r\n");
    bool dialogOpenMeanwhile = false;
    QString filterShown;
    auto driver = WhenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        dialogOpenMeanwhile = state_.DialogOpen;
        filterShown = dialog->selectedNameFilter();
        // Found by the object name of Qt's own file dialog widget, so this needs the non-native
        // dialog.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText(QString::fromStdString(path));  // typed keys would open the completer
        QTest::keyClick(name, Qt::Key_Return);
    });
    form_->BtnExam_Click();
    EXPECT_EQ(dialogOpenMeanwhile, true);
    EXPECT_EQ(filterShown.toStdString(), "Subtitulo (*.sub;*.txt;*.srt;*.vtt;*.ssa;*.ass)")
        << "patterns hidden";
    // The box gets the chosen path exactly as typed, and DialogOpen is cleared once the dialog
    // closes.
    EXPECT_EQ(test::TxtFileName(*form_)->text().toStdString(), path);
    EXPECT_EQ(state_.DialogOpen, false);
}

TEST_F(MainWindowTest, FileDialogListsThePlayableEndingsInAnyLetterCase) {
    // Ten files, of which eight must be listed: the two ending in .bak are left out, while b.SUB,
    // c.Txt, h.VTT and i.Ass show that endings match in any letter case.
    for (const char* name : {"a.sub", "b.SUB", "c.Txt", "d.srt", "e.SRT", "f.sub.bak", "g.ssa",
                             "h.VTT", "i.Ass", "j.vtt.bak"})
        WriteFile(name, "");
    QStringList listed;
    auto driver = WhenModalShows<QFileDialog>([&](QFileDialog* dialog) {
        dialog->setDirectory(QString::fromStdString(folder_.Folder()));
        auto* view = dialog->findChild<QListView*>("listView");
        const auto names = [view] {
            QStringList shown;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                shown << view->model()->index(row, 0, view->rootIndex()).data().toString();
            shown.sort();
            return shown;
        };
        // The dialog's model fills in the background. The test waits up to 5000 ms for exactly
        // eight rows before reading the names.
        ASSERT_TRUE(QTest::qWaitFor([&] { return names().size() == 8; }, 5000));
        listed = names();
        dialog->reject();
    });
    form_->BtnExam_Click();
    EXPECT_EQ(listed, QStringList({"a.sub", "b.SUB", "c.Txt", "d.srt", "e.SRT", "g.ssa", "h.VTT",
                                   "i.Ass"}));
}

TEST_F(MainWindowTest, CancelledFileDialogKeepsTheBox) {
    test::TxtFileName(*form_)->setText("/earlier/choice.sub");
    // A rejected dialog must leave the earlier text and clear DialogOpen, as an accepted one does.
    auto driver = WhenModalShows<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    form_->BtnExam_Click();
    EXPECT_EQ(test::TxtFileName(*form_)->text(), "/earlier/choice.sub");
    EXPECT_EQ(state_.DialogOpen, false);
}

// ---- the font dialog ----------------------------------------------------------------------

TEST_F(MainWindowTest, FontDialogIsPrimedAndItsChoiceRemembered) {
    // Remembered from an earlier run.
    SaveFontSettings(context_.programFolder,
                     {FixedWidth("DejaVu Sans", kFontNameWidth), 17, true, true});
    // Rebuilt after the settings were saved, so this window's Form_Load reads them rather than the
    // fixture's defaults.
    form_ = std::make_unique<Form1>(context_, state_, std::make_unique<test::ScriptedKeyState>());
    form_->Form_Load();
    QString primedFace, primedSize;
    bool primedBold = false, primedItalic = false;
    bool onTopMeanwhile = true;
    bool dialogOpenMeanwhile = false;
    auto driver = WhenModalShows<FontDialog>([&](FontDialog* dialog) {
        primedFace = test::Find<QComboBox>(*dialog, "CmbFace")->currentText();
        primedSize = test::Find<QComboBox>(*dialog, "CmbSize")->currentText();
        primedBold = test::Find<QCheckBox>(*dialog, "ChkBold")->isChecked();
        primedItalic = test::Find<QCheckBox>(*dialog, "ChkItalic")->isChecked();
        onTopMeanwhile = OnTop(form_.get());
        dialogOpenMeanwhile = state_.DialogOpen;
        test::Find<QComboBox>(*dialog, "CmbFace")->setEditText("DejaVu Serif");
        test::Find<QComboBox>(*dialog, "CmbSize")->setEditText("11");
        test::Find<QCheckBox>(*dialog, "ChkBold")->setChecked(false);
        test::Find<QCheckBox>(*dialog, "ChkItalic")->setChecked(false);
        dialog->accept();
    });
    form_->ImgFont_Click();

    EXPECT_EQ(primedFace, "DejaVu Sans");
    EXPECT_EQ(primedSize, "17");
    EXPECT_TRUE(primedBold);
    EXPECT_TRUE(primedItalic);
    EXPECT_FALSE(onTopMeanwhile) << "the main window leaves the band while the dialog is open";
    EXPECT_EQ(dialogOpenMeanwhile, true);

    EXPECT_EQ(FontFace(form_->SubtitleFont()), "DejaVu Serif");
    EXPECT_EQ(form_->SubtitleFont().Size, 11);
    EXPECT_EQ(form_->SubtitleFont().Bold, false);
    EXPECT_EQ(form_->SubtitleFont().Italic, false);
    FontSettings saved;
    LoadFontSettings(context_.programFolder, saved);
    // What was written to disk must match the window's new font field for field.
    EXPECT_EQ(FontRecord(saved), FontRecord(form_->SubtitleFont()));
    EXPECT_TRUE(OnTop(form_.get()));
    EXPECT_EQ(state_.DialogOpen, false);
}

TEST_F(MainWindowTest, FontDialogOkWithoutChangeKeepsTheFileByteForByte) {
    // The default face is not installed here; a substitute must not take its place.
    const std::string before = ReadFile("Dat.zop");
    // Dat.zop begins with the face name: "Times New Roman" is exactly 15 bytes.
    ASSERT_EQ(before.substr(0, 15), "Times New Roman");
    QString shownFace;
    int checkBoxes = 0;
    auto driver = WhenModalShows<FontDialog>([&](FontDialog* dialog) {
        shownFace = test::Find<QComboBox>(*dialog, "CmbFace")->currentText();
        checkBoxes = static_cast<int>(dialog->findChildren<QCheckBox*>().size());
        dialog->accept();
    });
    form_->ImgFont_Click();
    EXPECT_EQ(shownFace, "Times New Roman");
    // Exactly two check boxes are shown. The whole file must be the same bytes after OK with
    // nothing changed.
    EXPECT_EQ(checkBoxes, 2) << "only bold and italic: nothing the file cannot keep";
    EXPECT_EQ(ReadFile("Dat.zop"), before);
}

// A size as typed into the size box and the whole number expected to be stored.
struct SizeRow {
    const char* name;
    const char* typed;
    std::int16_t stored;
};

class FontSizeTest : public MainWindowTest, public ::testing::WithParamInterface<SizeRow> {};

TEST_P(FontSizeTest, TypedSizeIsRoundedHalvesToEven) {
    auto driver = WhenModalShows<FontDialog>([](FontDialog* dialog) {
        test::Find<QComboBox>(*dialog, "CmbSize")->setEditText(GetParam().typed);
        dialog->accept();
    });
    form_->ImgFont_Click();
    // 10.5 goes down to 10 and 11.5 up to 12, each to the even neighbour; 12.7 rounds to 13 as
    // usual.
    EXPECT_EQ(form_->SubtitleFont().Size, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FontSizeTest,
                         ::testing::Values(SizeRow{"half_down_to_even", "10.5", 10},
                                           SizeRow{"half_up_to_even", "11.5", 12},
                                           SizeRow{"fraction_up", "12.7", 13},
                                           SizeRow{"whole", "20", 20}),
                         test::RowName());

TEST_F(MainWindowTest, CancelledFontDialogKeepsFontAndFile) {
    const FontSettings before = form_->SubtitleFont();
    FontSettings other{FixedWidth("Elsewhere", kFontNameWidth), 9, false, true};
    // The file is changed after the window loaded its font. Finding `other` still on disk after
    // the cancel shows nothing was written, and the window keeps the font it loaded.
    ASSERT_TRUE(SaveFontSettings(context_.programFolder, other));
    auto driver = WhenModalShows<FontDialog>([](FontDialog* dialog) {
        test::Find<QComboBox>(*dialog, "CmbFace")->setEditText("DejaVu Serif");
        test::Find<QComboBox>(*dialog, "CmbSize")->setEditText("30");
        dialog->reject();
    });
    form_->ImgFont_Click();
    EXPECT_EQ(FontRecord(form_->SubtitleFont()), FontRecord(before));
    FontSettings onDisk;
    LoadFontSettings(context_.programFolder, onDisk);
    EXPECT_EQ(FontRecord(onDisk), FontRecord(other)) << "a cancel writes nothing";
    EXPECT_TRUE(OnTop(form_.get()));
    EXPECT_EQ(state_.DialogOpen, false);
}

// ---- the X hotkey ---------------------------------------------------------------------------

class HotkeyTest : public MainWindowTest {
protected:
    // The timer is stopped so each tick happens only where the test calls TmrKey_Timer.
    HotkeyTest() { test::TmrKey(*form_)->stop(); }  // ticks are run by hand
};

TEST_F(HotkeyTest, FirstTickOnlyArms) {
    test::TxtFileName(*form_)->setText(QString::fromStdString(WriteFile("a.sub", "{0}{24}A\r\n")));
    keys_->down = {kVkX};
    // X is already down and a file is set, yet the first tick only arms: nothing is loaded and no
    // bar appears.
    form_->TmrKey_Timer();
    EXPECT_EQ(form_->HotkeyArmed(), true);
    EXPECT_TRUE(state_.Subtitles.empty()) << "nothing was loaded";
    EXPECT_EQ(form_->Bar(), nullptr);
}

TEST_F(HotkeyTest, OpenDialogSilencesTheHotkey) {
    state_.DialogOpen = true;
    keys_->down = {kVkX};
    form_->TmrKey_Timer();
    form_->TmrKey_Timer();
    // keys_->tested records each key the window asks about. It stays empty, and the hotkey does
    // not arm, while a dialog is open.
    EXPECT_TRUE(keys_->tested.empty()) << "the X key is not even tested";
    EXPECT_EQ(form_->HotkeyArmed(), false);
}

TEST_F(HotkeyTest, XWithEmptyFileBoxLeavesTheHotkeyOn) {
    // The first tick with no key down arms. X with an empty box then plays nothing and shows no
    // message, and X stays watched.
    form_->TmrKey_Timer();  // arms
    keys_->down = {kVkX};
    form_->TmrKey_Timer();
    EXPECT_TRUE(keys_->Watched(kVkX)) << "the hotkey is on";
    EXPECT_EQ(form_->HotkeyArmed(), true);
    EXPECT_EQ(failureMessages_, 0);
}

TEST_F(HotkeyTest, XWithAnUnreadableFileShowsTheMessageAndDoesNotPlay) {
    test::TxtFileName(*form_)->setText(
        QString::fromStdString(WriteFile("broken.sub", "no braces here\r\n")));
    form_->TmrKey_Timer();
    keys_->down = {kVkX};
    form_->TmrKey_Timer();
    EXPECT_EQ(failureMessages_, 1);
    EXPECT_EQ(
        failureCause_,
        "broken.sub, linea 1: la linea no es de la forma {inicio}{fin}texto: falta una llave }");
    EXPECT_EQ(form_->Bar(), nullptr);
    EXPECT_TRUE(form_->isVisible());
    EXPECT_TRUE(keys_->Watched(kVkX)) << "the hotkey is on";
    EXPECT_EQ(state_.DialogOpen, false);
}

TEST_F(HotkeyTest, PlayButtonPlaysAndItsEndDisarmsTheHotkey) {
    test::TxtFileName(*form_)->setText(QString::fromStdString(WriteFile("a.sub", "{0}{24}A\r\n")));
    form_->TmrKey_Timer();  // arms
    // Playback runs inside BtnPlay_Click. Once it returns, the end position is written back as
    // "0:0:2" and the hotkey is disarmed, with the timer still running.
    form_->BtnPlay_Click();
    EXPECT_EQ(form_->Bar(), nullptr) << "the bar is gone after playback";
    EXPECT_EQ(test::TxtStartHs(*form_)->text(), "0:0:2");
    EXPECT_EQ(form_->HotkeyArmed(), false);
    EXPECT_TRUE(test::TmrKey(*form_)->isActive());
}

TEST_F(HotkeyTest, XPlaysTheFileAndWritesThePositionBack) {
    // 23.976 frames per second: A covers second 0 to 1.
    test::TxtFileName(*form_)->setText(
        QString::fromStdString(WriteFile("a.sub", "{0}{24}A|B\r\n")));
    form_->TmrKey_Timer();
    keys_->down = {kVkX};
    QString barText;
    bool mainHidden = false, xWatched = true, keypadWatched = false;
    QTimer watch;
    watch.setInterval(20);
    // Samples during playback the first non-empty bar text, whether the main window is hidden and
    // which keys are watched.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (Form2* bar = form_->Bar()) {
            if (!test::Find<QLabel>(*bar, "LblTexto")->text().isEmpty())
                barText = test::Find<QLabel>(*bar, "LblTexto")->text();
            mainHidden = !form_->isVisible();
            xWatched = keys_->Watched(kVkX);
            keypadWatched = keys_->Watched(kVkNumpad6) && keys_->Watched(kVkNumpad4);
            keys_->down.clear();  // X let go once playback runs
        }
    });
    watch.start();
    // The second tick, with X down, starts playback and returns only after it ends.
    form_->TmrKey_Timer();
    // The | in the subtitle line becomes a line break on the bar.
    EXPECT_EQ(barText, "A\nB");
    EXPECT_TRUE(mainHidden);
    EXPECT_EQ(form_->Bar(), nullptr) << "the bar is gone after playback";
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(test::TxtStartHs(*form_)->text(), "0:0:2");
    EXPECT_FALSE(xWatched) << "the hotkey is off during the playback it started";
    EXPECT_TRUE(keypadWatched) << "keypad presses wake the playback loop";
    EXPECT_TRUE(keys_->Watched(kVkX));
    EXPECT_FALSE(keys_->Watched(kVkNumpad6));
    EXPECT_TRUE(test::TmrKey(*form_)->isActive()) << "the arming tick is due";
    // After playback, X is watched again and the keypad keys no longer are.
    EXPECT_EQ(form_->HotkeyArmed(), true) << "armed again by the tick that played";
}

TEST_F(HotkeyTest, ClosingDuringPlaybackEndsItAndTheWindowStaysClosed) {
    // Ten seconds of text: only the close can end this playback in time.
    test::TxtFileName(*form_)->setText(
        QString::fromStdString(WriteFile("long.sub", "{0}{240}A\r\n")));
    bool closed = false;
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (form_->Bar() && !closed)
            closed = form_->close();
    });
    closer.start();
    form_->BtnPlay_Click();
    ASSERT_TRUE(closed);
    EXPECT_EQ(form_->Bar(), nullptr) << "the bar is gone";
    // CurrentSecond below 10 shows playback stopped before reaching the last entry's end.
    EXPECT_LT(form_->Engine().Fields().CurrentSecond, 10) << "playback ended before its last entry";
    EXPECT_FALSE(form_->isVisible()) << "the end of playback brought the closed window back";
    EXPECT_FALSE(keys_->Watched(kVkX)) << "the hotkey stays off";
}

TEST_F(HotkeyTest, MinimisedWhenPlaybackStartsShownWhenItEnds) {
    test::TxtFileName(*form_)->setText(QString::fromStdString(WriteFile("a.sub", "{0}{24}A\r\n")));
    form_->showMinimized();
    form_->BtnPlay_Click();
    // After BtnPlay_Click returns, the window is visible and no longer minimised.
    EXPECT_TRUE(form_->isVisible());
    EXPECT_FALSE(form_->isMinimized()) << "back, but out of sight";
}

TEST_F(MainWindowTest, HotkeyArmsOnceThenWaitsForXWithoutPolling) {
    test::TxtFileName(*form_)->setText(QString::fromStdString(WriteFile("a.sub", "{0}{24}A\r\n")));
    // Waits 300 ms with the real 30 ms timer, so several ticks run. X is still tested exactly
    // once, to arm; after that the window waits for the key-down that GoDown delivers.
    QTest::qWait(300);
    EXPECT_EQ(form_->HotkeyArmed(), true) << "the tick after start-up armed the hotkey";
    EXPECT_EQ(std::count(keys_->tested.begin(), keys_->tested.end(), kVkX), 1)
        << "X is tested once to arm, then only when it goes down";

    bool played = false;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (form_->Bar()) {
            played = true;
            keys_->down.clear();
        }
    });
    watch.start();
    keys_->GoDown(kVkX);
    // Waits up to 5000 ms for playback to have shown its bar and then removed it again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return played && form_->Bar() == nullptr; }, 5000));
}

}  // namespace
}  // namespace trelvo
