#include "app/Language.h"

#include "app/Settings.h"
#include "share/DebugLog.h"

#include <QTranslator>

int storedLanguage()
{
    QString text;
    readIniValue(QString::fromLatin1(SettingsFilePath), QStringLiteral("language"), text);
    bool ok = false;
    const int language = text.toInt(&ok, 10);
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
