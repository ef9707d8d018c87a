#include "widgets/failure_message.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include "widgets/display_text.h"
#include "widgets/program_font.h"

namespace trelvo {
namespace {

// Room the window manager takes beside the title text: the icon and the frame's buttons.
constexpr int kTitleBarExtraPx = 120;

}  // namespace

void ShowFailureMessageBox(QWidget* parent, const std::string& cause) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Archivo Invalido - Invalid File"),
                    QStringLiteral("Trelvo"), QMessageBox::Ok, parent);
    UseProgramFont(&box);
    box.setTextFormat(Qt::PlainText);
    if (!cause.empty()) {
        box.setInformativeText(DisplayText(cause));
        // File names are shown as written, never read as markup.
        if (auto* informative =
                box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            informative->setTextFormat(Qt::PlainText);
    }
    // A message box sizes itself to its text alone, which cut the title short. A spacer across
    // the grid is the one width the box keeps when it lays itself out.
    const int titleWidth =
        box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtraPx;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    box.exec();
}

}  // namespace trelvo
