/*
 * Checks the keys help window (Form3). With no language loaded it must show its built-in Spanish
 * captions, size, icon, label position and shapes exactly. A loaded file must replace only the six
 * key lines, as plain text, while the version line and title stay. A file's bytes must be read as
 * UTF-8 or Windows-1252. Each window is created with new and closed, and the fixture's TearDown
 * runs the deferred deletion.
 */
#include "player/keys_help_window.h"

#include <QLabel>

#include "encoded_text.h"
#include "lang/language_file.h"
#include "trelvo_version.h"
#include "widgets/shape_frame.h"
#include "window_fixture.h"

namespace trelvo {
namespace {

using test::ProgramFolderUiTest;
using test::ShownText;

class KeysHelpWindowTest : public ProgramFolderUiTest {
protected:
    QString Label(const Form3& window, const char* name) const {
        return ShownText(window, name, TextProperty::Caption);
    }
};

TEST_F(KeysHelpWindowTest, ShowsBuiltInTextsExactlyWithoutLanguage) {
    // No parent: closing the window leaves its deletion to ProcessDeferredDeletes in TearDown.
    auto* window = new Form3(context_, nullptr);
    window->Form_Load();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Teclas");
    EXPECT_EQ(window->size(), QSize(396, 151));
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(Label(*window, "Label4"), "\"T\" Pone arriba el subtitulo ");
    EXPECT_EQ(Label(*window, "Label6"), "\"X\" Inicia el subtitulo ");
    EXPECT_EQ(Label(*window, "Label7"), "\"Numpad6\" Avanza un segundo  ");
    EXPECT_EQ(Label(*window, "Label8"), "\"Numpad4\" Retrocede un segundo ");
    EXPECT_EQ(Label(*window, "Label1"), "Cerrar barra de subtitulos :DblClick en ella. ");
    EXPECT_EQ(Label(*window, "Label2"), "Pausar barra de subtitulos :hace Click en ella. ");
    // Adjacent string literals join, so the expected text carries the build's version macro.
    EXPECT_EQ(Label(*window, "Label5"), "Version : " TRELVO_VERSION);
    EXPECT_EQ(window->findChild<QLabel*>("Label2")->pos(), QPoint(8, 88));
    EXPECT_EQ(window->findChild<ShapeFrame*>("Shape1")->Outline(), QColor(128, 255, 128));
    EXPECT_EQ(window->findChild<ShapeFrame*>("Shape2")->geometry(), QRect(0, 117, 393, 33));
    window->close();
}

TEST_F(KeysHelpWindowTest, LanguageReplacesTheSixLinesButNotVersionOrCaption) {
    // Six section-3 lines map in order to Label4, Label6, Label7, Label8, Label1 and Label2. The
    // last one is empty.
    WriteFile("Keys.Lng",
              "0:Test\r\n3:\"T\" Brings the subtitle bar back on top of every other window\r\n"
              "3:x\r\n3:n6\r\n3:n4\r\n3:<b>close</b>\r\n3:\r\n");
    LoadLanguage(FilePath("Keys.Lng"), state_.Languages);
    auto* window = new Form3(context_, nullptr);
    // Measured before Form_Load so the width after the long text is applied can be compared with
    // it.
    const int builtInWidth = window->findChild<QLabel*>("Label4")->width();
    window->Form_Load();

    EXPECT_EQ(Label(*window, "Label4"),
              "\"T\" Brings the subtitle bar back on top of every other window");
    EXPECT_GT(window->findChild<QLabel*>("Label4")->width(), builtInWidth);  // sized to fit
    EXPECT_EQ(Label(*window, "Label6"), "x");
    EXPECT_EQ(Label(*window, "Label1"), "<b>close</b>");
    // PlainText makes the tags show literally instead of as bold markup.
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->textFormat(), Qt::PlainText);
    EXPECT_EQ(Label(*window, "Label2"), "");  // an empty text empties the caption
    EXPECT_EQ(Label(*window, "Label5"), "Version : " TRELVO_VERSION);
    EXPECT_EQ(window->windowTitle(), "Teclas");
    window->close();
}

// The whole file is read in one encoding: UTF-8 when all of it is, else (with no code page
// of the user's and too little text for a detector) Windows-1252.
TEST_F(KeysHelpWindowTest, FileIsShownAsUtf8OrWindows1252) {
    // The "C" locale removes any user code page. Both byte strings hold the same two lines, one in
    // Windows-1252 and one in UTF-8, and each must give identical captions.
    const test::ScopedLocale locale("C");
    for (const char* bytes : {"3:Pr\xe9sentation \x80\r\n3:Espa\xf1ol\r\n",
                              "3:Pr\xc3\xa9sentation \xe2\x82\xac\r\n3:Espa\xc3\xb1ol\r\n"}) {
        LoadLanguage(WriteFile("Bytes.Lng", bytes), state_.Languages);
        auto* window = new Form3(context_, nullptr);
        window->Form_Load();
        EXPECT_EQ(Label(*window, "Label4"), QString::fromUtf8("Pr\xc3\xa9sentation \xe2\x82\xac"));
        EXPECT_EQ(Label(*window, "Label6"), QString::fromUtf8("Espa\xc3\xb1ol"));
        window->close();
    }
}

}  // namespace
}  // namespace trelvo
