/*
 * Keeps at most one qtbase translator installed and replaces it at each call. When a locale has no
 * translation file, none stays installed and Qt's English shows.
 */
#include "widgets/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace trelvo {

void UseToolkitTranslation(const std::string& locale) {
    // One translator for the whole run, replaced at each change of language.
    static QTranslator* translator = nullptr;
    // The old translator goes first, so a failed load cannot leave the previous language in place.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    const QLocale chosen =
        locale.empty() ? QLocale::system() : QLocale(QString::fromStdString(locale));
    auto* loaded = new QTranslator(QCoreApplication::instance());
    // The file is named qtbase_ plus the locale and looked up in Qt's translations folder; for
    // "pt_BR" the load also falls back to "pt".
    if (loaded->load(chosen, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(loaded);
        translator = loaded;
    } else {
        delete loaded;
    }
}

}  // namespace trelvo
