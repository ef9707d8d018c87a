/*
 * Checks the language chooser (Form5) as opened from the main window's language icon. The tests
 * cover listing .Lng files from the program and user folders, loading a choice so the chooser and
 * main window change at once, and remembering the choice in Leng.zop as a name padded to 100
 * bytes. They also cover loading with no selection, an empty folder, a file that vanished and a
 * file name in a single-byte encoding.
 */
#include "player/language_chooser.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "lang/language_choice.h"
#include "lang/language_folder.h"
#include "player/main_window.h"
#include "temp_folder.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

using test::ProgramFolderUiTest;
using test::ShownText;

// A section-0 name, nine section-1 captions of the main window, and one section-5 line for the
// chooser's Load button.
constexpr std::string_view kEnglish =
    "0:English\r\n"
    "1:File\r\n1:Frame rate\r\n1:Start at (h:m:s)\r\n1:Font\r\n1:Keys\r\n1:Merge\r\n"
    "1:Language\r\n1:Synchronize\r\n1:Play\r\n"
    "5:Load\r\n";

class LanguageChooserTest : public ProgramFolderUiTest {
protected:
    // The main window as the program starts it, and the chooser opened from its icon.
    void Open() {
        // The test owns the main window, so it is destroyed with the fixture, before the base
        // class's state and folder.
        main_ = std::make_unique<Form1>(context_, state_);
        main_->Form_Load();
        main_->ImgLan_Click();
        // The chooser is found by scanning top-level widgets. If several Form5 windows exist, the
        // last one seen wins.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* chooser = qobject_cast<Form5*>(window))
                chooser_ = chooser;
        }
        // A fatal assertion only returns from Open, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test.
        ASSERT_FALSE(chooser_.isNull());
        list_ = chooser_->findChild<QListWidget*>("LstLang");
        load_ = chooser_->findChild<QPushButton*>("Command1");
        ASSERT_NE(list_, nullptr);
        ASSERT_NE(load_, nullptr);
    }

    QStringList ListedNames() const {
        QStringList names;
        for (int row = 0; row < list_->count(); ++row)
            names << list_->item(row)->text();
        return names;
    }

    void Choose(const QString& name) {
        // Exactly one match is required, so a name listed twice fails here.
        const QList<QListWidgetItem*> found = list_->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        found.front()->setSelected(true);
        QTest::mouseClick(load_, Qt::LeftButton);
    }

    QString MainLabel1() const { return ShownText(*main_, "Label1", TextProperty::Caption); }

    // The chooser is closed first so the base TearDown's deferred deletion frees it. The QPointer
    // is null if the chooser is already gone.
    void TearDown() override {
        if (chooser_)
            chooser_->close();
        ProgramFolderUiTest::TearDown();
    }

    std::unique_ptr<Form1> main_;
    // Not owned by the test, so a QPointer tracks whether the chooser still exists.
    QPointer<Form5> chooser_;
    QListWidget* list_ = nullptr;
    QPushButton* load_ = nullptr;
};

TEST_F(LanguageChooserTest, ListsTheFoldersLanguageFilesUnsortedWithNothingSelected) {
    // notes.txt must be skipped while Alpha.LNG counts, giving two entries. The expected order
    // comes from ListLanguageFiles, so no order is assumed.
    WriteFile("Zulu.Lng", kEnglish);
    WriteFile("Alpha.LNG", kEnglish);
    WriteFile("notes.txt", kEnglish);
    ASSERT_NO_FATAL_FAILURE(Open());
    QStringList expected;
    for (const std::string& name : ListLanguageFiles(context_.programFolder))
        expected << QString::fromStdString(name);
    EXPECT_EQ(ListedNames(), expected);
    EXPECT_EQ(ListedNames().size(), 2);
    EXPECT_TRUE(list_->selectedItems().isEmpty());
    EXPECT_EQ(chooser_->windowTitle(), "Lenguaje");
    EXPECT_EQ(chooser_->size(), QSize(233, 92));
    EXPECT_EQ(chooser_->palette().brush(QPalette::Window).texture().size(), QSize(349, 179));
    EXPECT_FALSE(chooser_->windowIcon().isNull());
    auto* original = chooser_->findChild<QPushButton*>("BtnOrig");
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->text(), "Default");
    EXPECT_FALSE(original->isVisible());
}

TEST_F(LanguageChooserTest, LoadChangesChooserAndMainWindowAtOnceAndRemembersTheChoice) {
    WriteFile("English.Lng", kEnglish);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(load_->text(), "Cargar");
    EXPECT_EQ(MainLabel1(), "Archivo");

    Choose("English.Lng");
    EXPECT_EQ(load_->text(), "Load");
    EXPECT_EQ(MainLabel1(), "File");
    EXPECT_EQ(ShownText(*main_, "ImgSinc", TextProperty::ToolTip), "Synchronize");
    // "English.Lng" is 11 bytes, and with 89 spaces it fills 100.
    EXPECT_EQ(ReadFile("Leng.zop"), "English.Lng" + std::string(89, ' '));
    EXPECT_TRUE(chooser_->isVisible());  // stays open for another choice

    // The next start of the program shows the same language.
    AppState restarted;
    // A fresh AppState and context on the same program folder stand for the next start. The
    // failure callback does nothing.
    WindowContext restartedContext{restarted, context_.programFolder,
                                   [](QWidget*, const std::string&) {}};
    Form1 again(restartedContext, restarted);
    again.Form_Load();
    EXPECT_EQ(ShownText(again, "Label1", TextProperty::Caption), "File");
    EXPECT_EQ(ShownText(again, "BtnPlay", TextProperty::Caption), "Play");
}

// An installed copy: the user's own translations beside the shipped ones, the user's copy of
// a shipped name winning, and the choice remembered in the user's folder only.
TEST_F(LanguageChooserTest, UserFolderFilesAreListedOnceAndTheUsersCopyWins) {
    // This folder is removed when the test body returns, before TearDown closes the chooser.
    test::TempFolder userFolder;
    context_.userFolder = userFolder.Folder();
    WriteFile("English.Lng", kEnglish);
    // Full files, differing in the main window's first caption.
    const auto withCaption = [](std::string_view caption) {
        // Replaces the 6-byte "1:File" line, e.g. with "1:My file".
        return std::string(kEnglish).replace(kEnglish.find("1:File"), 6, caption);
    };
    WriteFile("Espanol.Lng", withCaption("1:Archivo"));
    const std::string userEnglish = withCaption("1:My file");
    userFolder.Write("English.Lng", userEnglish);
    userFolder.Write("Mine.Lng", kEnglish);
    ASSERT_NO_FATAL_FAILURE(Open());

    QStringList listed = ListedNames();
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"English.Lng", "Espanol.Lng", "Mine.Lng"}));
    Choose("English.Lng");
    EXPECT_EQ(MainLabel1(), "My file");
    Choose("Espanol.Lng");
    EXPECT_EQ(MainLabel1(), "Archivo");
    // Read returns an empty string for a missing file, so this shows no Leng.zop was written in
    // the program folder.
    EXPECT_TRUE(ReadFile("Leng.zop").empty());  // nothing in the program folder
    EXPECT_FALSE(std::filesystem::exists(FilePath("Dat.zop")));
    EXPECT_EQ(userFolder.Read("Leng.zop"), "Espanol.Lng" + std::string(89, ' '));
    EXPECT_EQ(userFolder.Read("Dat.zop").size(), 206u);
}

TEST_F(LanguageChooserTest, LoadWithoutSelectionDoesNothing) {
    WriteFile("English.Lng", kEnglish);
    ASSERT_NO_FATAL_FAILURE(Open());
    // NoUpdate moves the current row without selecting it, so Load finds nothing chosen.
    list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);  // focus only, no selection
    QTest::mouseClick(load_, Qt::LeftButton);
    EXPECT_EQ(load_->text(), "Cargar");
    // The test expects Leng.zop to still hold Espanol.Lng, as written during start-up.
    EXPECT_EQ(ReadFile("Leng.zop"), "Espanol.Lng" + std::string(89, ' '));  // from start-up
}

TEST_F(LanguageChooserTest, EmptyFolderListsNothing) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(list_->count(), 0);
    QTest::mouseClick(load_, Qt::LeftButton);
    EXPECT_EQ(load_->text(), "Cargar");
}

TEST_F(LanguageChooserTest, VanishedFileEmptiesTableKeepsTextsAndIsStillRemembered) {
    WriteFile("English.Lng", kEnglish);
    WriteFile("Gone.Lng", kEnglish);
    ASSERT_NO_FATAL_FAILURE(Open());
    Choose("English.Lng");
    std::filesystem::remove(FilePath("Gone.Lng"));
    Choose("Gone.Lng");
    // After the missing file is loaded, the table holds a single entry, yet the captions from the
    // earlier English load remain.
    EXPECT_EQ(state_.Languages.size(), 1u);
    EXPECT_EQ(load_->text(), "Load");
    EXPECT_EQ(MainLabel1(), "File");
    // "Gone.Lng" is 8 bytes, and 92 spaces make 100.
    EXPECT_EQ(ReadFile("Leng.zop"), "Gone.Lng" + std::string(92, ' '));
}

TEST_F(LanguageChooserTest, SingleByteFileNameIsShownDecodedAndLoadedByItsBytes) {
    // The name's 'ç' is a single byte, so the name is not UTF-8 on disk.
    WriteFile(
        "Fran\xe7"
        "ais.Lng",
        "1:Fichier\r\n1:Cadence\r\n5:Charger\r\n");
    ASSERT_NO_FATAL_FAILURE(Open());
    Choose(
        QString::fromUtf8("Fran\xc3\xa7"
                          "ais.Lng"));
    EXPECT_EQ(load_->text(), "Charger");
    EXPECT_EQ(MainLabel1(), "Fichier");
    // The 12 raw bytes of the name plus two padding spaces: the remembered name keeps the file's
    // own bytes.
    EXPECT_EQ(ReadFile("Leng.zop").substr(0, 14),
              "Fran\xe7"
              "ais.Lng  ");
}

}  // namespace
}  // namespace trelvo
