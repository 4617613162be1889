#pragma once

#include <QString>

class QTranslator;

// Interface languages as stored under "language".
enum Language { LanguageChinese = 0, LanguageEnglish = 1 };

// The stored language; a missing, empty or non-numeric value gives Chinese.
int storedLanguage();

// Resource path of the catalogue of a language; empty for unknown numbers.
QString catalogueForLanguage(int language);

// Loads the catalogue of language into translator, replacing what it held;
// false for a failed load. An unknown language leaves translator untouched.
bool loadLanguageCatalogue(QTranslator &translator, int language);

// Installs Qt's own catalogue (standard buttons, file dialogs) for
// language; English needs none, so it takes Qt's catalogue out again.
void switchQtCatalogue(int language);
