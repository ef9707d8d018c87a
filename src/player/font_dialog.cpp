#include "player/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>

#include "formats/number_text.h"
#include "widgets/display_text.h"
#include "widgets/program_font.h"

namespace trelvo {
namespace {

constexpr int kListedSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QComboBox* MakeEditableBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, bool on) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(on != 0);
    return check;
}

}  // namespace

FontDialog::FontDialog(const FontSettings& stored, QWidget* parent)
    : QDialog(parent), storedFace_(FontFace(stored)), shownFace_(DisplayText(storedFace_)) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QStringLiteral("Font"));
    UseProgramFont(this);

    CmbFace = MakeEditableBox(this, "CmbFace");
    CmbFace->addItems(QFontDatabase::families());
    // The stored name as it is, even when no installed face has it.
    CmbFace->setEditText(shownFace_);

    CmbSize = MakeEditableBox(this, "CmbSize");
    for (int size : kListedSizes)
        CmbSize->addItem(QString::number(size));
    CmbSize->setEditText(QString::number(stored.Size));

    ChkBold = MakeCheckBox(this, "ChkBold", QStringLiteral("Bold"), stored.Bold);
    ChkItalic = MakeCheckBox(this, "ChkItalic", QStringLiteral("Italic"), stored.Italic);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Font:"), CmbFace);
    form->addRow(QStringLiteral("Size:"), CmbSize);
    form->addRow(ChkBold);
    form->addRow(ChkItalic);
    form->addRow(buttons);
}

std::string FontDialog::FaceName() const {
    const QString shown = CmbFace->currentText();
    return shown == shownFace_ ? storedFace_ : shown.toStdString();
}

double FontDialog::PointSize() const { return ReadNumber(CmbSize->currentText().toStdString()); }

bool FontDialog::Bold() const { return ChkBold->isChecked(); }

bool FontDialog::Italic() const { return ChkItalic->isChecked(); }

}  // namespace trelvo
