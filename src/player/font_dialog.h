#pragma once
// The font dialog: the face name, the size in points, bold and italic, and nothing else, since
// that is all the font settings keep. It opens on the stored values exactly, also on a face
// that is not installed, so OK without a change gives them back unchanged. Its texts are the
// loaded language's font dialog section, the built-in ones where it has none.

#include <QDialog>
#include <QString>
#include <string>

#include "lang/language_table.h"
#include "settings/font_settings.h"

class QCheckBox;
class QComboBox;

namespace trelvo {

class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(const FontSettings& stored, const LanguageTable& languages, QWidget* parent);

    // The face as bytes: the stored bytes themselves while the face box still shows them.
    std::string FaceName() const;
    // The size box read as a number (fractions kept: the settings round them).
    double PointSize() const;
    bool Bold() const;
    bool Italic() const;

private:
    QComboBox* CmbFace;
    QComboBox* CmbSize;
    QCheckBox* ChkBold;
    QCheckBox* ChkItalic;
    std::string storedFace_;
    QString shownFace_;  // how the stored face was shown
};

}  // namespace trelvo
