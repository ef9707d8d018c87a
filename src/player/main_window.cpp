#include "player/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <string_view>

#include "formats/frame_rates.h"
#include "lang/language_choice.h"
#include "lang/window_texts.h"
#include "platform/window_stacking.h"
#include "player/subtitle_bar.h"
#include "trelvo_version.h"
#include "widgets/clock_box_characters.h"
#include "widgets/program_font.h"
#include "widgets/shape_frame.h"
#include "widgets/toolkit_translation.h"
#include "widgets/typed_character_filter.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr int kMainWindowNumber = 1;
constexpr int kHotkeyIntervalMs = 30;

QString BuiltIn(std::string_view control) { return BuiltInCaption(kMainWindowNumber, control); }

// A picture button takes the focus by Tab and answers its shortcut (listed in the keys help);
// its tool tip is also its accessible name.
QToolButton* MakePictureButton(QWidget* parent, const char* name, const char* picture, int left,
                               Qt::Key shortcutDigit) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QStringLiteral(":/trelvo/%1.png").arg(QLatin1String(picture))));
    button->setIconSize(QSize(16, 16));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::TabFocus);
    button->setShortcut(QKeySequence(Qt::CTRL | shortcutDigit));
    button->setToolTip(BuiltIn(name));
    button->setAccessibleName(BuiltIn(name));
    PlaceTwips(button, left, 120, 240, 240);
    return button;
}

}  // namespace

Form1::Form1(WindowContext& context, PlaybackState& playback)
    : Form1(context, playback, MakeSystemKeyState()) {}

Form1::Form1(WindowContext& context, PlaybackState& playback, std::unique_ptr<KeyState> keys)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      context_(context),
      playback_(playback),
      keys_(std::move(keys)),
      texts_(this),
      engine_(playback, *this, *this),
      exact_(playback, *this, *this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Trelvo  (Micro DVD)"));
    setWindowIcon(QIcon(QStringLiteral(":/trelvo/icon.png")));
    UseProgramFont(this);
    background_.load(QStringLiteral(":/trelvo/background.png"));
    FitPaletteToPicture(this, background_);
    SetFixedClientTwips(this, 4980, 2955);  // the follow choice's row below the designed window
    BuildControls();
    // A file dropped anywhere on the window fills the file box; the text boxes would otherwise
    // take the dropped name as typed text.
    setAcceptDrops(true);
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setAcceptDrops(false);

    // A tick after the hotkey is enabled arms it; from then on each press of X runs the tick,
    // so nothing polls while the window waits.
    TmrKey = new QTimer(this);
    TmrKey->setObjectName(QStringLiteral("TmrKey"));
    TmrKey->setSingleShot(true);
    TmrKey->setInterval(kHotkeyIntervalMs);
    connect(TmrKey, &QTimer::timeout, this, &Form1::TmrKey_Timer);
    keys_->OnKeyDown([this](int virtualKey) { KeyWentDown(virtualKey); });
    EnableHotkeyTimer();

    wakeTimer_.setSingleShot(true);
    wakeTimer_.setTimerType(Qt::PreciseTimer);
}

Form1::~Form1() = default;

void Form1::BuildControls() {
    // Created first so it lies below the picture buttons it frames.
    Shape1 = new ShapeFrame(this, "Shape1", ShapeKind::RoundedRectangle, QColor(192, 192, 255),
                            ShapeInterior::Transparent, 45, 45, 1860, 420);

    ImgFont = MakePictureButton(this, "ImgFont", "font", 120, Qt::Key_1);
    ImgBot = MakePictureButton(this, "ImgBot", "keys", 480, Qt::Key_2);
    ImgFus = MakePictureButton(this, "ImgFus", "merge", 840, Qt::Key_3);
    ImgLan = MakePictureButton(this, "ImgLan", "language", 1200, Qt::Key_4);
    ImgSinc = MakePictureButton(this, "ImgSinc", "sync", 1560, Qt::Key_5);

    Label1 = MakeAutoSizeLabel(this, "Label1", BuiltIn("Label1"), 120, 600);
    TxtFileName = new QLineEdit(this);
    TxtFileName->setObjectName(QStringLiteral("TxtFileName"));
    TxtFileName->setReadOnly(true);  // only the file dialog fills it
    // A long path does not fit the box: its tool tip shows it whole.
    connect(TxtFileName, &QLineEdit::textChanged, TxtFileName, &QLineEdit::setToolTip);
    PlaceTwips(TxtFileName, 120, 840, 1575, 285);
    BtnExam = MakeButton(this, "BtnExam", QStringLiteral("..."), 1800, 840, 375, 255);

    Label2 = MakeAutoSizeLabel(this, "Label2", BuiltIn("Label2"), 120, 1200);
    CmbFrameRate = new QComboBox(this);
    CmbFrameRate->setObjectName(QStringLiteral("CmbFrameRate"));
    CmbFrameRate->setEditable(true);
    CmbFrameRate->setInsertPolicy(QComboBox::NoInsert);  // a typed rate is used, not listed
    PlaceTwips(CmbFrameRate, 120, 1440, 2055, 315);
    FitComboToItsSize(CmbFrameRate);

    Label5 = MakeAutoSizeLabel(this, "Label5", BuiltIn("Label5"), 2640, 1200);
    TxtStartHs = new QLineEdit(QStringLiteral("0"), this);
    TxtStartHs->setObjectName(QStringLiteral("TxtStartHs"));
    TxtStartHs->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    new TypedCharacterFilter(TxtStartHs, SignedClockBoxAccepts);  // TxtStartHs_KeyPress
    PlaceTwips(TxtStartHs, 2640, 1440, 2175, 285);

    BtnPlay = MakeButton(this, "BtnPlay", BuiltIn("BtnPlay"), 3000, 1800, 1215, 375);
    BtnAyu = MakeButton(this, "BtnAyu", QStringLiteral("Botones"), 240, 1920, 855, 255);
    BtnAyu->hide();  // never shown: the keys picture runs its handler
    Label4 = MakeAutoSizeLabel(this, "Label4", QStringLiteral("V " TRELVO_VERSION), 4440, 1920);

    BuildEncodingChoice();
    BuildTimingControls();
    BuildFollowControls();
    OrderAndConnectControls();
}

void Form1::OrderAndConnectControls() {
    setTabOrder(TxtFileName, BtnExam);
    setTabOrder(BtnExam, CmbFrameRate);
    setTabOrder(CmbFrameRate, BtnPlay);
    setTabOrder(BtnPlay, TxtStartHs);
    setTabOrder(TxtStartHs, ImgFont);
    setTabOrder(ImgFont, ImgBot);
    setTabOrder(ImgBot, ImgFus);
    setTabOrder(ImgFus, ImgLan);
    setTabOrder(ImgLan, ImgSinc);
    setTabOrder(ImgSinc, ChkExact);
    setTabOrder(ChkExact, CmbEncoding);
    setTabOrder(CmbEncoding, CmbFollow);
    // Each label names its box to a screen reader.
    Label1->setBuddy(TxtFileName);
    Label2->setBuddy(CmbFrameRate);
    Label5->setBuddy(TxtStartHs);
    ApplyBuiltInAddedTexts(kMainWindowNumber, texts_);

    connect(ImgFont, &QToolButton::clicked, this, &Form1::ImgFont_Click);
    connect(ImgBot, &QToolButton::clicked, this, &Form1::ImgBot_Click);
    connect(ImgFus, &QToolButton::clicked, this, &Form1::ImgFus_Click);
    connect(ImgLan, &QToolButton::clicked, this, &Form1::ImgLan_Click);
    connect(ImgSinc, &QToolButton::clicked, this, &Form1::ImgSinc_Click);
    connect(BtnExam, &QPushButton::clicked, this, &Form1::BtnExam_Click);
    connect(BtnPlay, &QPushButton::clicked, this, &Form1::BtnPlay_Click);
    connect(BtnAyu, &QPushButton::clicked, this, &Form1::BtnAyu_Click);
}

void Form1::FillFrameRates() {
    for (const char* rate : kFrameRates)
        CmbFrameRate->addItem(QString::fromLatin1(rate));
    CmbFrameRate->setCurrentIndex(0);
}

void Form1::Form_Load() {
    FillFrameRates();
    LoadFontSettings(context_.SettingsFolder(), Font);
    KeyArmed = false;
    CenterOnScreen(this);
    SetTopmost(this);
    show();
    activateWindow();  // the program's first window takes the focus, as any program started by hand
    context_.state.DialogOpen = false;
    context_.state.Languages = ResetLanguageTable();
    LoadLanguageChoice(context_.SettingsFolder(), context_.LanguageFolders(),
                       context_.state.Languages);
    ApplyWindowTexts(context_.state.Languages, kMainWindowNumber, texts_);
    ApplyLanguage(context_.state.Languages, kMainWindowTimingSection, texts_);
    ApplyLanguage(context_.state.Languages, kFollowSection, texts_);
    ApplyLanguage(context_.state.Languages, kEncodingSection, texts_);
    LoadTimingChoice();
    UseToolkitTranslation(LanguageLocale(context_.state.Languages));
}

void Form1::closeEvent(QCloseEvent* event) {
    if (loading_) {  // the load cannot stop halfway; the window closes once it ends
        closeAfterLoad_ = true;
        event->ignore();
        return;
    }
    // The program ends at once, also from inside a running playback: the loop leaves at its
    // next pass and its end sequence must not bring this window back.
    SetHotkeyOn(false);
    closing_ = true;
    playback_.StopFlag = true;
    event->accept();
    QCoreApplication::quit();
}

void Form1::paintEvent(QPaintEvent*) { QPainter(this).drawPixmap(0, 0, background_); }

}  // namespace trelvo
