/*
 * Builds the font dialog's face and size boxes and its bold and italic checks from the stored
 * settings, and lays them out in a form with OK and Cancel. It then applies the loaded language's
 * font dialog section over the built-in captions. The getters read the controls back, and the face
 * getter returns the stored bytes unchanged unless the user edited the face.
 */
#include "player/font_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>

#include "formats/number_text.h"
#include "widgets/display_text.h"
#include "widgets/program_font.h"
#include "widgets/widget_texts.h"

namespace trelvo {
namespace {

// The sizes offered in the size box; since the box is editable, any other typed size is read as
// well.
constexpr int kListedSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

QComboBox* MakeEditableBox(QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // A typed face or size is read through currentText but is never added to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QString& text, bool on) {
    auto* check = new QCheckBox(text, parent);
    check->setObjectName(QString::fromLatin1(name));
    check->setChecked(on != 0);
    return check;
}

// A label that names box, also to a screen reader.
QLabel* MakeLabel(QWidget* parent, const char* name, QWidget* box) {
    // The object name and the caption key are the same name, so the language section can address
    // the label as it does the built-in caption.
    auto* label = new QLabel(BuiltInCaption(kFontDialogSection, name), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    // The buddy also makes the label's shortcut move the focus to its box.
    label->setBuddy(box);
    return label;
}

// The controls' texts, and the dialog's own title under the dialog's name.
class FontDialogTexts : public LanguageTarget {
public:
    // controls_ handles every control; only the dialog's own name is routed to the window title
    // instead.
    explicit FontDialogTexts(QDialog* dialog) : dialog_(dialog), controls_(dialog) {}
    void SetControlText(std::string_view control, TextProperty property,
                        const std::string& text) override {
        if (control == "FontDialog")
            dialog_->setWindowTitle(DisplayText(text));
        else
            controls_.SetControlText(control, property, text);
    }

private:
    QDialog* dialog_;
    WidgetTexts controls_;
};

}  // namespace

FontDialog::FontDialog(const FontSettings& stored, const LanguageTable& languages, QWidget* parent)
    : QDialog(parent), storedFace_(FontFace(stored)), shownFace_(DisplayText(storedFace_)) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(BuiltInCaption(kFontDialogSection, "FontDialog"));
    UseProgramFont(this);

    CmbFace = MakeEditableBox(this, "CmbFace");
    // The installed families are listed; the edit text below may still be a face outside this
    // list.
    CmbFace->addItems(QFontDatabase::families());
    // The stored name as it is, even when no installed face has it.
    CmbFace->setEditText(shownFace_);

    CmbSize = MakeEditableBox(this, "CmbSize");
    for (int size : kListedSizes)
        CmbSize->addItem(QString::number(size));
    // The stored size is shown as it is, even when it is not one of the listed sizes.
    CmbSize->setEditText(QString::number(stored.Size));

    ChkBold =
        MakeCheckBox(this, "ChkBold", BuiltInCaption(kFontDialogSection, "ChkBold"), stored.Bold);
    ChkItalic = MakeCheckBox(this, "ChkItalic", BuiltInCaption(kFontDialogSection, "ChkItalic"),
                             stored.Italic);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(MakeLabel(this, "LblFace", CmbFace), CmbFace);
    form->addRow(MakeLabel(this, "LblSize", CmbSize), CmbSize);
    form->addRow(ChkBold);
    form->addRow(ChkItalic);
    form->addRow(buttons);

    // The texts object is needed only while the language is applied, so it lives on the stack.
    FontDialogTexts texts(this);
    ApplyLanguage(languages, kFontDialogSection, texts);
}

std::string FontDialog::FaceName() const {
    const QString shown = CmbFace->currentText();
    // Comparing against the shown text keeps a face name whose bytes do not survive conversion to
    // display text; an edited face is returned as UTF-8.
    return shown == shownFace_ ? storedFace_ : shown.toStdString();
}

double FontDialog::PointSize() const { return ReadNumber(CmbSize->currentText().toStdString()); }

bool FontDialog::Bold() const { return ChkBold->isChecked(); }

bool FontDialog::Italic() const { return ChkItalic->isChecked(); }

}  // namespace trelvo
