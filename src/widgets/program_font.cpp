#include "widgets/program_font.h"

#include <QFont>
#include <QWidget>

namespace trelvo {
namespace {

// A face installed with the program's dependencies everywhere it runs, in pixels like the
// layout, at the size at which the longest captions still fit their places.
constexpr const char* kFace = "DejaVu Sans";
constexpr int kPixelSize = 11;

}  // namespace

void UseProgramFont(QWidget* window) {
    QFont font(QString::fromLatin1(kFace));
    font.setPixelSize(kPixelSize);
    window->setFont(font);
}

}  // namespace trelvo
