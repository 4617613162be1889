#include "app/StartUp.h"

#include "app/Language.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QTranslator>

int installStoredLanguage(QApplication &app, MainWindow &window, QTranslator &translator)
{
    const int language = storedLanguage();
    loadLanguageCatalogue(translator, language);
    app.installTranslator(&translator);
    window.setTranslator(&translator, language);
    return language;
}
