/*
 * Builds the menu tests' window and its surroundings in order of need, and takes them down from
 * the window outwards.
 */
#include "support/MenuTest.h"

#include "app/Language.h"
#include "share/MixerModel.h"

#include <QApplication>
#include <QTest>

void MenuTest::setUp()
{
    mixer = std::make_unique<FakeMixer>();
    // The mixer listens first because the sandbox takes its port. A failed QVERIFY leaves setUp at
    // once, with window still null.
    QVERIFY(mixer->listenTcp());
    sandbox = std::make_unique<SettingsSandbox>(mixer->tcpPort());
    QVERIFY(sandbox->isValid());
    MixerModel::clear();
    window = std::make_unique<MainWindow>();
    translator = std::make_unique<QTranslator>();
}

void MenuTest::tearDown()
{
    QApplication::removeTranslator(translator.get());
    // Qt's own texts in English again for the next test.
    switchQtCatalogue(LanguageEnglish);
    // The window goes while the translator, settings and mixer it was given still exist.
    window.reset();
    translator.reset();
    sandbox.reset();
    mixer.reset();
}

void MenuTest::switchLanguage(int language)
{
    QVERIFY(loadLanguageCatalogue(*translator, language));
    QApplication::installTranslator(translator.get());
    window->setTranslator(translator.get(), language);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
}
