#pragma once

class MainWindow;
class QApplication;
class QTranslator;

// The start-up steps between building the main window and showing it: the
// catalogue of the stored language is loaded into translator, which is
// installed whatever was loaded, and both are handed to the window; Qt's
// own catalogue follows the language.
// Returns the stored language.
int installStoredLanguage(QApplication &app, MainWindow &window, QTranslator &translator);
