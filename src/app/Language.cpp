/*
 * Turns the stored language number into a catalogue path and loads that catalogue into a
 * translator the caller owns and installs. Qt's own texts go a separate way, through one
 * translator kept between calls together with a flag that tells whether it is installed.
 */
#include "app/Language.h"

#include "app/Settings.h"
#include "share/DebugLog.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

int storedLanguage()
{
    QString text;
    readIniValue(QString::fromLatin1(SettingsFilePath), QStringLiteral("language"), text);
    bool ok = false;
    const int language = text.toInt(&ok, 10);
    // Numbers are not range-checked: 7 is returned as 7, and catalogueForLanguage then gives an
    // empty path.
    return ok ? language : LanguageChinese;
}

QString catalogueForLanguage(int language)
{
    switch (language) {
    case LanguageChinese:
        return QStringLiteral(":/translations/ch.qm");
    case LanguageEnglish:
        return QStringLiteral(":/translations/en.qm");
    default:
        return QString();
    }
}

bool loadLanguageCatalogue(QTranslator &translator, int language)
{
    const QString path = catalogueForLanguage(language);
    if (path.isEmpty())
        return false;
    if (!translator.load(path)) {
        K47M_DEBUG(lcApp) << "catalogue not loaded:" << path;
        return false;
    }
    return true;
}

void switchQtCatalogue(int language)
{
    // One for the whole program, owned by the application.
    static QPointer<QTranslator> qtTexts;
    static bool installed = false;
    // The application deletes its child translator, which nulls the pointer; the flag must follow,
    // or a later application would never get Qt's texts.
    if (!qtTexts)
        installed = false;
    if (language == LanguageEnglish) {
        if (installed)
            QCoreApplication::removeTranslator(qtTexts);
        installed = false;
        return;
    }
    if (language != LanguageChinese || installed)
        return;
    if (!qtTexts)
        qtTexts = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // A catalogue loaded earlier survives removal, so switching back to Chinese skips the load.
    if (qtTexts->isEmpty() && !qtTexts->load(QStringLiteral("qtbase_zh_CN"), folder)) {
        K47M_DEBUG(lcApp) << "Qt's catalogue not loaded from" << folder;
        return;
    }
    installed = QCoreApplication::installTranslator(qtTexts);
}
