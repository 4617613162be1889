#include "app/Language.h"
#include "app/QSingleApplication.h"

#include <QTranslator>
#include <QWidget>

int main(int argc, char *argv[])
{
    QSingleApplication app(argc, argv);
    if (app.isRunning())
        return 0;

    // Stand-in until the main window exists; it is built, like the main
    // window will be, before any catalogue is installed.
    QWidget window;
    window.setWindowTitle(QStringLiteral("K47M"));
    window.resize(1280, 800);

    const int language = storedLanguage();
    QTranslator translator;
    loadLanguageCatalogue(translator, language);
    app.installTranslator(&translator);
    // The main window takes over here: window.setTranslator(&translator, language).

    // The main window's activateWindow() slot replaces this lambda and raises
    // itself with bringWindowToFront().
    QObject::connect(&app, &QSingleApplication::activateWindow, &window, [&window] {
        if (window.windowState() == Qt::WindowMinimized)
            window.showNormal();
        window.raise();
        window.activateWindow();
    });

    window.show();
    return app.exec();
}
