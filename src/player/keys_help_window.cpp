#include "player/keys_help_window.h"

#include "lang/window_texts.h"
#include "trelvo_version.h"
#include "widgets/display_text.h"
#include "widgets/shape_frame.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr int kWindowNumber = 3;

struct LabelPlace {
    const char* name;
    int left;
    int top;
};

// The key and bar lines, top to bottom; their texts come from the language section.
constexpr LabelPlace kLines[] = {
    {"Label4", 120, 120}, {"Label6", 120, 360},  {"Label7", 120, 600},
    {"Label8", 120, 840}, {"Label1", 120, 1080}, {"Label2", 120, 1320},
};

}  // namespace

Form3::Form3(WindowContext& context, QWidget* mainWindow)
    : ToolWindow(context, mainWindow, kWindowNumber) {
    setWindowTitle(QStringLiteral("Teclas"));
    SetFixedClientTwips(this, 5940, 2265);
    // The frames come first so the labels are drawn over them.
    new ShapeFrame(this, "Shape1", ShapeKind::RoundedRectangle, QColor(128, 255, 128),
                   ShapeInterior::WindowColour, 0, 0, 5895, 1695);
    new ShapeFrame(this, "Shape2", ShapeKind::RoundedRectangle, QColor(255, 0, 0),
                   ShapeInterior::WindowColour, 0, 1750, 5895, 495);
    for (const LabelPlace& line : kLines) {
        MakeAutoSizeLabel(this, line.name, BuiltInCaption(kWindowNumber, line.name), line.left,
                          line.top);
    }
    // The main window's shortcuts, in the room left below the bar lines.
    MakeAutoSizeLabel(this, "Label9",
                      DisplayText(BuiltInText(kWindowNumber + kAddedSectionOffset, "Label9")), 120,
                      1560);
    MakeAutoSizeLabel(this, "Label5", QStringLiteral("Version : " TRELVO_VERSION), 120, 2040);
}

void Form3::Form_Load() {
    ShowOnTop();
    ApplyOwnLanguage();
}

}  // namespace trelvo
