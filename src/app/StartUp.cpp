#include "app/StartUp.h"

#include "app/Language.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QTranslator>

int installStoredLanguage(QApplication &app, MainWindow &window, QTranslator &translator)
{
    const int language = storedLanguage();
    // Qt's own texts first, so that the program's catalogue is asked first.
    switchQtCatalogue(language);
    loadLanguageCatalogue(translator, language);
    app.installTranslator(&translator);
    window.setTranslator(&translator, language);
    return language;
}
