#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Puts one of the program's catalogues ("en" or "ch") in, as the language
// menu does, and lets the pages retranslate; takes it out again on end()
// or when the scope ends.
class LanguageScope
{
public:
    explicit LanguageScope(const char *language)
    {
        m_loaded = m_translator.load(QStringLiteral(":/translations/%1.qm").arg(QLatin1String(language)));
        if (m_loaded) {
            QCoreApplication::installTranslator(&m_translator);
            QCoreApplication::processEvents();
        }
    }
    ~LanguageScope() { end(); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

    bool isLoaded() const { return m_loaded; }
    void end()
    {
        if (!m_loaded)
            return;
        QCoreApplication::removeTranslator(&m_translator);
        QCoreApplication::processEvents();
        m_loaded = false;
    }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};
