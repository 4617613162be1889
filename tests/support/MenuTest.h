#pragma once

#include "mainwindow/MainWindow.h"
#include "support/FakeMixer.h"
#include "support/SettingsSandbox.h"

#include <QObject>
#include <QTranslator>

#include <memory>

// What the menu tests start from: a main window inside a settings sandbox
// that points it at a fake mixer, and a translator of its own. A test class
// derives from it and calls setUp() and tearDown() around each test, or
// around the whole test case where every test only reads the window.
class MenuTest : public QObject
{
protected:
    void setUp();
    void tearDown();
    // As start-up does it for language 0 or 1, then lets the change arrive.
    void switchLanguage(int language);

    std::unique_ptr<FakeMixer> mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<MainWindow> window;
};
