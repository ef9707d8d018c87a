// Form1's encoding choice: how the characters of 8-bit subtitle files are read, remembered in
// the user's preferences, and which encoding the file played was read in.

#include <QComboBox>
#include <QLabel>
#include <array>
#include <string_view>

#include "lang/window_texts.h"
#include "player/main_window.h"
#include "settings/user_preferences.h"
#include "widgets/widget_texts.h"
#include "widgets/window_layout.h"

namespace trelvo {
namespace {

constexpr std::string_view kEncodingKey = "encoding";

// After Automatic: the encodings subtitle files are most often found in, by the names
// FileEncoding and the platform's conversion know.
constexpr std::array<const char*, 17> kCommonEncodings = {
    "UTF-8",        "WINDOWS-1252", "WINDOWS-1250", "WINDOWS-1251", "WINDOWS-1253", "WINDOWS-1254",
    "WINDOWS-1255", "WINDOWS-1256", "WINDOWS-1257", "WINDOWS-1258", "CP874",        "GB18030",
    "BIG5",         "SHIFT_JIS",    "EUC-KR",       "KOI8-R",       "ISO-8859-15",
};

}  // namespace

void Form1::BuildEncodingChoice() {
    // Beside the picture buttons, above the start box; the encoding used shows beside the
    // file box, after the file's name.
    LblEncoding = MakeAutoSizeLabel(this, "LblEncoding", QString(), 2640, 120);
    CmbEncoding = new QComboBox(this);
    LblEncoding->setBuddy(CmbEncoding);  // names the box to a screen reader
    CmbEncoding->setObjectName(QStringLiteral("CmbEncoding"));
    CmbEncoding->addItem(QString());
    for (const char* name : kCommonEncodings)
        CmbEncoding->addItem(QString::fromLatin1(name));
    PlaceTwips(CmbEncoding, 2640, 360, 2175, 315);
    LblEncodingUsed = MakeAutoSizeLabel(this, "LblEncodingUsed", QString(), 2640, 885);
    for (const ControlText& row : ControlTexts(kEncodingSection))
        texts_.SetControlText(row.control, row.property, std::string(row.builtIn));

    const std::string chosen = UserPreferences::Load(context_.SettingsFolder()).Get(kEncodingKey);
    const int index = CmbEncoding->findText(QString::fromStdString(chosen), Qt::MatchFixedString);
    CmbEncoding->setCurrentIndex(chosen.empty() || index < 0 ? 0 : index);
    connect(CmbEncoding, &QComboBox::activated, this, &Form1::CmbEncoding_Click);
}

std::string Form1::EncodingChoice() const {
    return CmbEncoding->currentIndex() <= 0 ? std::string()
                                            : CmbEncoding->currentText().toStdString();
}

void Form1::CmbEncoding_Click() {
    UserPreferences preferences = UserPreferences::Load(context_.SettingsFolder());
    preferences.Set(kEncodingKey, EncodingChoice());
    preferences.Save(context_.SettingsFolder());
}

void Form1::ShowEncodingUsed(const std::string& encoding) {
    LblEncodingUsed->setText(QString::fromStdString(encoding));
    LblEncodingUsed->adjustSize();
}

}  // namespace trelvo
