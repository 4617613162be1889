// A preset saved as an operator saves it: Qt's own file dialog, a name typed
// into it and Return, and the question before a preset is replaced.
#include "app/Language.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Ui_MainWindow.h"
#include "share/MixerModel.h"
#include "share/PresetImage.h"
#include "support/FakeMixer.h"
#include "support/LanguageScope.h"
#include "support/MenuTestAccess.h"
#include "support/MessageBoxWatcher.h"
#include "support/SettingsSandbox.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <memory>

using A = MenuTestAccess;

namespace {

const QByteArray OldPreset(PresetImageSize, char(0x5a));

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A save dialog that returns the name as it was typed, as a platform's own
// dialog may: it asks only about that name.
QString dialogWithoutSuffix(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

class TestPresetsDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedName_data();
    void typedName();
    void suffixAddedAfterTheDialog_data();
    void suffixAddedAfterTheDialog();

private:
    static QString dataFolder() { return QDir::current().absoluteFilePath(QStringLiteral("data")); }
    static QString pathIn(const QString &name) { return dataFolder() + QLatin1Char('/') + name; }
    // Saves through 模式保存 → 电脑…, typing name into the dialog's file name
    // field and pressing Return. A dialog still open after that (its own
    // question answered No) is closed with Escape. False when no dialog came.
    bool saveTyping(const QString &name);

    std::unique_ptr<FakeMixer> mixer;
    std::unique_ptr<SettingsSandbox> sandbox;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<MessageBoxWatcher> boxes;
};

void TestPresetsDialog::initTestCase()
{
    // Qt's own dialog, whatever the platform would offer.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

void TestPresetsDialog::init()
{
    mixer = std::make_unique<FakeMixer>();
    QVERIFY(mixer->listenTcp());
    sandbox = std::make_unique<SettingsSandbox>(mixer->tcpPort());
    QVERIFY(sandbox->isValid());
    QVERIFY(QDir().mkpath(dataFolder()));
    MixerModel::clear();
    MixerModel::input[3].fader = 17;
    MixerModel::output[2].eqFreq[5] = 1234;
    window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    boxes = std::make_unique<MessageBoxWatcher>();
    A::setConnected(*window, 1);
}

void TestPresetsDialog::cleanup()
{
    boxes.reset();
    window.reset();
    sandbox.reset();
    mixer.reset();
}

bool TestPresetsDialog::saveTyping(const QString &name)
{
    bool typed = false;
    QTimer operatorHand;
    connect(&operatorHand, &QTimer::timeout, [&] {
        // Not yet open, or a question in front of it.
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        if (!dialog->isActiveWindow()) {
            dialog->activateWindow();
            return;
        }
        if (typed) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(field);
        typed = true;
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    });
    operatorHand.start(20);
    A::ui(*window)->action_SPC->trigger();
    return typed;
}

void TestPresetsDialog::typedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("existing"); // holds the old preset
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("asksAbout"); // empty: no question
    QTest::addColumn<QString>("written");   // empty: nothing written
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    QTest::newRow("p1 over p1.mz, No") << "p1" << "p1.mz" << no << "p1.mz" << "";
    QTest::newRow("p1 over p1.mz, Yes") << "p1" << "p1.mz" << yes << "p1.mz" << "p1.mz";
    QTest::newRow("p1.mz over p1.mz, No") << "p1.mz" << "p1.mz" << no << "p1.mz" << "";
    QTest::newRow("p2, new") << "p2" << "p1.mz" << yes << "" << "p2.mz";
    QTest::newRow("p1 beside a file p1") << "p1" << "p1" << yes << "" << "p1.mz";
}

// Qt's own dialog adds ".mz" before it looks for a file of that name, so it
// asks about the preset that would be replaced, and only then.
void TestPresetsDialog::typedName()
{
    QFETCH(QString, typed);
    QFETCH(QString, existing);
    QFETCH(int, answer);
    QFETCH(QString, asksAbout);
    QFETCH(QString, written);
    {
        QFile file(pathIn(existing));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(OldPreset) == OldPreset.size());
    }
    boxes->setAnswer(QMessageBox::StandardButton(answer));
    QVERIFY(saveTyping(typed));

    QStringList texts = boxes->texts();
    if (!asksAbout.isEmpty()) {
        QVERIFY(!texts.isEmpty());
        // The dialog's own question, about the name that is written.
        QCOMPARE(boxes->boxes().first().title, QStringLiteral("保存数据"));
        QVERIFY2(texts.first().startsWith(asksAbout + QLatin1Char(' ')), qPrintable(texts.first()));
        texts.removeFirst();
    }
    QCOMPARE(texts, written.isEmpty() ? QStringList() : QStringList{QStringLiteral("PC数据保存完成!")});
    if (written != existing)
        QCOMPARE(readFile(pathIn(existing)), OldPreset);
    if (!written.isEmpty())
        QCOMPARE(readFile(pathIn(written)), buildPresetImage());
    QStringList names{existing};
    if (!written.isEmpty() && written != existing)
        names.append(written);
    names.sort();
    QCOMPARE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name), names);
}

void TestPresetsDialog::suffixAddedAfterTheDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    const QString chinese = QStringLiteral("p1.mz 已存在。\n要替换它吗？");
    const QString english = QStringLiteral("p1.mz already exists.\nDo you want to replace it?");
    QTest::newRow("ch, No") << "ch" << int(QMessageBox::No) << chinese;
    QTest::newRow("ch, Yes") << "ch" << int(QMessageBox::Yes) << chinese;
    QTest::newRow("en, No") << "en" << int(QMessageBox::No) << english;
    QTest::newRow("en, Yes") << "en" << int(QMessageBox::Yes) << english;
}

// A dialog that returns "p1" asked about no file; the program asks about
// the p1.mz it would replace, in the language shown.
void TestPresetsDialog::suffixAddedAfterTheDialog()
{
    QFETCH(QString, language);
    QFETCH(int, answer);
    QFETCH(QString, question);
    {
        QFile file(pathIn(QStringLiteral("p1.mz")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(OldPreset) == OldPreset.size());
    }
    LanguageScope shown(qPrintable(language));
    QVERIFY(shown.isLoaded());
    A::setSaveChooser(*window, dialogWithoutSuffix);
    boxes->setAnswer(QMessageBox::StandardButton(answer));
    QVERIFY(saveTyping(QStringLiteral("p1")));
    const QString done = QCoreApplication::translate("QLabel", "PC数据保存完成!");
    shown.end();

    const QList<MessageBoxWatcher::Box> seen = boxes->boxes();
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.first().text, question);
    QCOMPARE(seen.first().title, QStringLiteral("K47M-Mixer"));
    QCOMPARE(seen.first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(seen.first().icon, QMessageBox::Question);
    QVERIFY(seen.first().hasParent);
    if (answer == QMessageBox::Yes) {
        QCOMPARE(boxes->texts().mid(1), QStringList{done});
        QCOMPARE(readFile(pathIn(QStringLiteral("p1.mz"))), buildPresetImage());
    } else {
        QCOMPARE(seen.size(), 1);
        QCOMPARE(readFile(pathIn(QStringLiteral("p1.mz"))), OldPreset);
    }
    QCOMPARE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("p1.mz")});
}

K47M_TEST_MAIN(TestPresetsDialog)
#include "tst_presets_dialog.moc"
