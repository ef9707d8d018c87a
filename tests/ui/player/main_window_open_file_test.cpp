// Files dropped on the main window: one readable plain file fills the file box as "..." does;
// anything else is refused and the box stays as it was.

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <filesystem>

#include "main_window_controls.h"
#include "main_window_fixture.h"

namespace trelvo::test {
namespace {

class MainWindowDropTest : public MainWindowTest {
protected:
    // The drag as a file manager offers it; true when the window took the drop.
    bool Drop(const QMimeData& data) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &drop);
        EXPECT_EQ(enter.isAccepted(), drop.isAccepted());
        return drop.isAccepted();
    }

    static QUrl Local(const std::string& path) {
        return QUrl::fromLocalFile(QString::fromStdString(path));
    }
};

TEST_F(MainWindowDropTest, OneReadableFileFillsTheFileBoxAndNothingPlays) {
    const std::string path = WriteFile("film.sub", "{0}{25}Hola\r\n");
    QMimeData data;
    data.setUrls({Local(path)});
    EXPECT_TRUE(Drop(data));
    EXPECT_EQ(test::TxtFileName(*form_)->text(),
              QDir::toNativeSeparators(QString::fromStdString(path)));
    EXPECT_EQ(form_->Bar(), nullptr);
    EXPECT_TRUE(state_.Subtitles.empty());
}

TEST_F(MainWindowDropTest, AnythingElseIsRefusedAndTheBoxIsLeftAlone) {
    const std::string a = WriteFile("a.sub", "{0}{25}A\r\n");
    const std::string b = WriteFile("b.sub", "{0}{25}B\r\n");
    std::filesystem::create_directory(FilePath("Folder.sub"));
    struct Case {
        const char* what;
        QList<QUrl> urls;
        QString text;
    };
    const QList<Case> cases{
        {"two files", {Local(a), Local(b)}, {}},
        {"a folder", {Local(FilePath("Folder.sub"))}, {}},
        {"a missing file", {Local(FilePath("gone.sub"))}, {}},
        {"a remote file", {QUrl("https://example.invalid/film.sub")}, {}},
        {"plain text", {}, QString::fromStdString(a)},
    };
    for (const Case& c : cases) {
        QMimeData data;
        if (!c.urls.isEmpty())
            data.setUrls(c.urls);
        if (!c.text.isEmpty())
            data.setText(c.text);
        EXPECT_FALSE(Drop(data)) << c.what;
        EXPECT_EQ(test::TxtFileName(*form_)->text(), QString()) << c.what;
    }
}

// A drop over a text box reaches the window instead of typing the file's name into the box.
TEST_F(MainWindowDropTest, TextBoxesLeaveDropsToTheWindow) {
    EXPECT_TRUE(form_->acceptDrops());
    const QList<QLineEdit*> boxes = form_->findChildren<QLineEdit*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (const QLineEdit* box : boxes)
        EXPECT_FALSE(box->acceptDrops()) << box->objectName().toStdString();
}

}  // namespace
}  // namespace trelvo::test
