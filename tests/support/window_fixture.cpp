#include "window_fixture.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <cstdio>

namespace trelvo::test {

ProgramFolderUiTest::ProgramFolderUiTest()
    : context_{state_, folder_.path().toStdString(), [this](QWidget*, const std::string& cause) {
                   ++failureMessages_;
                   failureCause_ = cause;
               }} {}

void ProgramFolderUiTest::TearDown() { ProcessDeferredDeletes(); }

std::string ProgramFolderUiTest::FilePath(std::string_view name) const {
    return context_.programFolder + "/" + std::string(name);
}

// stdio, so names keep their bytes (a QString path would re-encode them).
std::string ProgramFolderUiTest::WriteFile(std::string_view name, std::string_view bytes) const {
    const std::string path = FilePath(name);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    if (file) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    return path;
}

std::string ProgramFolderUiTest::ReadFile(std::string_view name) const {
    std::string bytes;
    if (std::FILE* file = std::fopen(FilePath(name).c_str(), "rb")) {
        char buffer[4096];
        std::size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.append(buffer, got);
        std::fclose(file);
    }
    return bytes;
}

QString ShownText(const QWidget& window, std::string_view control, TextProperty property) {
    const auto* widget =
        window.findChild<QWidget*>(QString::fromLatin1(control.data(), qsizetype(control.size())));
    if (!widget)
        return {};
    if (property == TextProperty::ToolTip)
        return widget->toolTip();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

void ProcessDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace trelvo::test
