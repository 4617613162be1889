#include "app/QSingleApplication.h"
#include "app/StartUp.h"
#include "app/StyleSheetWarnings.h"
#include "mainwindow/MainWindow.h"
#include "widgets/helpers/FontSubstitutes.h"
#include "widgets/helpers/TextFit.h"

#include <QTranslator>

int main(int argc, char *argv[])
{
    installStyleSheetWarningFilter();
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;
    installFontSubstitutes();
    textfit::fitEveryWindow();

    // Declared before the window so that it outlives it.
    QTranslator translator;
    // Built before any catalogue is installed: the forms keep their source
    // texts until the language change reaches them.
    MainWindow window;
    installStoredLanguage(app, window, translator);
    QObject::connect(&app, &QSingleApplication::activateWindow, &window, &MainWindow::activateWindow);

    window.show();
    return app.exec();
}
