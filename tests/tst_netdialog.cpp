/*
 * Drives the network settings dialog and its IP address editor with real key and mouse events,
 * then checks what they show and what they store. Each test gets a fresh temporary folder as its
 * current directory, holding a settings file, and the static MixerModel values are reset to match
 * that file. Dialog tests open the dialog, type into its two fields and press a button, then
 * compare three places: the dialog's signals and visibility, the MixerModel values, and the file.
 * The MixerModel values must be set before the dialog is built, because it takes its starting
 * texts from them.
 */
#include "app/Language.h"
#include "app/Settings.h"
#include "mainwindow/NetWorkDialog.h"
#include "mainwindow/QLineEditIP.h"
#include "share/MixerModel.h"
#include "widgets/helpers/FontSubstitutes.h"
#include "widgets/helpers/TextFit.h"
#include "support/FileSizeLimit.h"
#include "support/MessageGuard.h"
#include "support/NotIniFiles.h"
#include "support/NonRegularFiles.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace {
// Starting values put into both MixerModel and the settings file, so a test that expects nothing
// to be stored can compare against them.
const QString StoredIp = QStringLiteral("192.168.1.20");
const QString StoredPort = QStringLiteral("8080");

// Closes the next message box once it is up, keeping its text.
class MessageBoxCloser : public QObject
{
public:
    MessageBoxCloser()
    {
        connect(&timer, &QTimer::timeout, this, [this] {
            // With no box up yet, or another modal widget in front, this tick does nothing and the
            // next one looks again.
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // The text is taken before the box is closed. A second box would add a second entry,
            // so comparing with a one-element list also proves that only one appeared.
            texts << box->text();
            box->accept();
        });
        // The timer repeats until the closer is destroyed, so its scope decides how long boxes are
        // answered.
        timer.start(20);
    }
    QStringList texts;

private:
    QTimer timer;
};
}

// QtTest runs the private slots as tests and pairs each one with the _data slot of the same name,
// so the two must be renamed together. With data, init() and cleanup() run around every row and
// not just once per test.
class TestNetDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // The editor on its own, with no blanks beside the dots.
    void typing_data();
    void typing();
    void editingKeys_data();
    void editingKeys();
    void copyOnlyClipboardKey();
    void setAddress_data();
    void setAddress();
    void fittingFont_data();
    void fittingFont();

    // The dialog.
    void opensWithStoredValues();
    void okStores_data();
    void okStores();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void cancelStoresNothing_data();
    void cancelStoresNothing();
    void wholeAddressShown_data();
    void wholeAddressShown();
    void fieldsLineUp_data();
    void fieldsLineUp();
    void unusableStoredAddress_data();
    void unusableStoredAddress();
    void okOverNotIniFile_data();
    void okOverNotIniFile();
    void unwritableSettingsAreReported_data();
    void unwritableSettingsAreReported();
    void languageChangeKeepsTexts();

private:
    QLineEditIP *showEditor();
    NetWorkDialog *showDialog();
    static QLineEditIP *ipEdit(NetWorkDialog *dialog);
    static QLineEdit *portEdit(NetWorkDialog *dialog);
    static void enter(NetWorkDialog *dialog, const QString &ipKeys, const QString &portKeys);
    static QPushButton *button(NetWorkDialog *dialog, QDialogButtonBox::StandardButton which);
    static QByteArray settingsContent();
    static QString setting(const char *key);

    // Members that live for one test row. init() fills the folder members, showEditor() or
    // showDialog() fills one of the widget members, and cleanup() empties them.
    std::unique_ptr<QTemporaryDir> dir;
    QString previousDir;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<NetWorkDialog> dialog;
};

void TestNetDialog::initTestCase()
{
    // The fonts the program runs with.
    installFontSubstitutes();
}

// A failed check here stops the row before its test function runs, so no test writes settings
// outside the temporary folder.
void TestNetDialog::init()
{
    previousDir = QDir::currentPath();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // The settings path is relative, so changing the current directory is what sends reads and
    // writes into the temporary folder.
    QVERIFY(QDir::setCurrent(dir->path()));
    // These are static and outlive a test, so without the reset one row's accepted address would
    // be the next row's starting value.
    MixerModel::deviceIp = StoredIp;
    MixerModel::devicePort = StoredPort;
    MixerModel::modelTitle = QStringLiteral("K47M-Mixer");
    const QString path = QString::fromLatin1(SettingsFilePath);
    // The file gets the same values as memory, so a later difference in either can only come from
    // the test.
    QVERIFY(writeIniValue(path, QStringLiteral("IP"), StoredIp));
    QVERIFY(writeIniValue(path, QStringLiteral("PORT"), StoredPort));
}

// The order matters: widgets go first, then the old directory comes back, and the temporary folder
// is deleted last, since some platforms refuse to delete a current directory.
void TestNetDialog::cleanup()
{
    dialog.reset();
    window.reset();
    QDir::setCurrent(previousDir);
    dir.reset();
}

// Returns null if the window does not become active, and callers check for that. QVERIFY cannot be
// used here because it returns without a value. The editor belongs to the window, so the pointer
// is good until cleanup() or the next call.
QLineEditIP *TestNetDialog::showEditor()
{
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    auto *edit = new QLineEditIP(window.get());
    layout->addWidget(edit);
    window->show();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    // Key clicks are meant for a focused editor in an active window, which is why the wait comes
    // before this.
    edit->setFocus();
    return edit;
}

// Opens the dialog with show() and not exec(), so control comes back to the test while the dialog
// is up. The fixture keeps ownership, and null means the dialog did not become active.
NetWorkDialog *TestNetDialog::showDialog()
{
    dialog = std::make_unique<NetWorkDialog>();
    dialog->show();
    if (!QTest::qWaitForWindowActive(dialog.get()))
        return nullptr;
    return dialog.get();
}

// Finds the field by object name, so renaming it in the dialog makes this return null and breaks
// every test that types an address.
QLineEditIP *TestNetDialog::ipEdit(NetWorkDialog *dialog)
{
    return dialog->findChild<QLineEditIP *>(QStringLiteral("lineEdit_net"));
}

QLineEdit *TestNetDialog::portEdit(NetWorkDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_num"));
}

// Replaces both fields by typing, as an operator would, so the editor's own key rules apply to the
// address. The stored values are selected first and thus do not mix with the new keys.
void TestNetDialog::enter(NetWorkDialog *dialog, const QString &ipKeys, const QString &portKeys)
{
    QLineEditIP *ip = ipEdit(dialog);
    ip->setFocus();
    ip->selectAll();
    // keyClicks() with an empty string sends no key and would leave the stored address in place,
    // so an empty address needs a deletion of its own.
    if (ipKeys.isEmpty())
        QTest::keyClick(ip, Qt::Key_Backspace);
    else
        QTest::keyClicks(ip, ipKeys);
    QLineEdit *port = portEdit(dialog);
    port->setFocus();
    port->selectAll();
    // Clearing first means the stored 8080 is gone whatever the field does with the keys. With
    // "abc", a field that ignored letters would otherwise still hold a valid port.
    QTest::keyClick(port, Qt::Key_Backspace);
    QTest::keyClicks(port, portKeys);
}

QPushButton *TestNetDialog::button(NetWorkDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

// Returns the raw bytes, which also reveal changes that reading single keys would miss. A file
// that cannot be opened gives an empty array, the same as an empty file.
QByteArray TestNetDialog::settingsContent()
{
    QFile file(QString::fromLatin1(SettingsFilePath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads the value back from disk, independent of MixerModel. If the key cannot be read, the string
// stays as it was created, so a comparison with an expected value fails.
QString TestNetDialog::setting(const char *key)
{
    QString value;
    readIniValue(QString::fromLatin1(SettingsFilePath), QString::fromLatin1(key), value);
    return value;
}

void TestNetDialog::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("address");

    // 102 is full, so the first 5 opens an octet. After 55 a 2 would make 552, above 255, so it
    // opens the next one, which grows to 200.
    QTest::newRow("dots inserted before 255 is passed") << "10255200" << "102.55 .200" << "102.55.200";
    QTest::newRow("256 starts a new octet") << "256" << "25 . 6" << "25.6";
    QTest::newRow("300 starts a new octet") << "300" << "30 . 0" << "30.0";
    QTest::newRow("fourth digit starts a new octet") << "1234" << "123. 4" << "123.4";
    QTest::newRow("dot in empty field") << "." << "" << "";
    // The second dot finds an empty octet and puts a 0 in it before moving on, giving 7.0. and not
    // two dots in a row.
    QTest::newRow("dots fill empty octets") << "7.." << "7 . 0 ." << "7.0.";
    QTest::newRow("typed dots") << "10.20.3.40" << "10 .20 . 3 .40" << "10.20.3.40";
    QTest::newRow("three octets") << "10.0.12" << "10 . 0 .12" << "10.0.12";
    QTest::newRow("private address") << "192.168.1.100" << "192.168. 1 .100" << "192.168.1.100";
    QTest::newRow("highest") << "255.255.255.255" << "255.255.255.255" << "255.255.255.255";
    QTest::newRow("lowest") << "0.0.0.0" << "0 . 0 . 0 . 0" << "0.0.0.0";
    // In the fourth octet there is nowhere to carry a digit to: 49 followed by 9 would be 499, so
    // it becomes 255, and the last 9 changes nothing.
    QTest::newRow("no fifth octet by digits") << "1.2.3.4999" << "1 . 2 . 3 .255" << "1.2.3.255";
    // The fourth dot is swallowed and the 5 joins the 4, giving 45.
    QTest::newRow("no fifth octet by dot") << "1.2.3.4.5" << "1 . 2 . 3 .45" << "1.2.3.45";
    QTest::newRow("letters swallowed") << "19a2.1x68 ,-" << "192.168" << "192.168";
    // Octets are split by digit count as well as by value: 000 is full after three digits although
    // its value is 0. Zeros are kept as typed.
    QTest::newRow("zeros") << "00001" << "000.01" << "000.01";
}

void TestNetDialog::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    QFETCH(QString, address);

    QLineEditIP *edit = showEditor();
    QVERIFY(edit);
    QTest::keyClicks(edit, keys);
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->address(), address);
    // After plain typing the cursor must stand behind the last character, even where blanks and
    // dots were put in on the way.
    QCOMPARE(edit->cursorPosition(), shown.length());
}

// Cursor and selection positions count characters of the padded text. "10 .20" has its blank at 2
// and its dot at 3, so position 4 is just before the second octet.
void TestNetDialog::editingKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursorAfter");

    // start "10.20" shows "10 .20"; "10.2" shows "10 . 2".
    QTest::newRow("backspace after dot") << "7." << 3 << 0 << int(Qt::Key_Backspace) << "7 ." << 3;
    // Position 5 in "10 . 2" is behind the padding blank. Blanks and dots cannot be deleted one by
    // one, so neither text nor cursor changes.
    QTest::newRow("backspace after blank") << "10.2" << 5 << 0 << int(Qt::Key_Backspace) << "10 . 2" << 5;
    QTest::newRow("backspace a digit") << "10.2" << 6 << 0 << int(Qt::Key_Backspace) << "10 . " << 5;
    QTest::newRow("backspace at start") << "10.2" << 0 << 0 << int(Qt::Key_Backspace) << "10 . 2" << 0;
    QTest::newRow("backspace selection") << "123.45" << 4 << 2 << int(Qt::Key_Backspace) << "123." << 4;
    // A selection that holds only the dot is not deleted; it just collapses to its end, position
    // 4.
    QTest::newRow("backspace selected dot") << "10.20" << 3 << 1 << int(Qt::Key_Backspace) << "10 .20" << 4;
    QTest::newRow("delete before blank") << "10.20" << 2 << 0 << int(Qt::Key_Delete) << "10 .20" << 2;
    QTest::newRow("delete before dot") << "10.20" << 3 << 0 << int(Qt::Key_Delete) << "10 .20" << 3;
    QTest::newRow("delete at end") << "10.20" << 6 << 0 << int(Qt::Key_Delete) << "10 .20" << 6;
    // Compare with the next row: both remove the 1 and leave "0 .20", but the cursor ends at 0
    // after deleting at the cursor and at 1 after deleting a selection.
    QTest::newRow("delete a digit") << "10.20" << 0 << 0 << int(Qt::Key_Delete) << "0 .20" << 0;
    QTest::newRow("delete selection") << "10.20" << 0 << 1 << int(Qt::Key_Delete) << "0 .20" << 1;
    // One key press skips both the blank and the dot, from 2 to 4. Going left takes a step for
    // each, 4 to 3 and 3 to 2.
    QTest::newRow("right over the dot") << "10.20" << 2 << 0 << int(Qt::Key_Right) << "10 .20" << 4;
    QTest::newRow("right in an octet") << "10.20" << 0 << 0 << int(Qt::Key_Right) << "10 .20" << 1;
    QTest::newRow("left before the dot") << "10.20" << 4 << 0 << int(Qt::Key_Left) << "10 .20" << 3;
    QTest::newRow("left to the octet") << "10.20" << 3 << 0 << int(Qt::Key_Left) << "10 .20" << 2;
    QTest::newRow("left in an octet") << "10.20" << 1 << 0 << int(Qt::Key_Left) << "10 .20" << 0;
    QTest::newRow("digit inside") << "12.3" << 1 << 0 << int(Qt::Key_5) << "152. 3" << 2;
    QTest::newRow("digit at the start") << "2.3" << 0 << 0 << int(Qt::Key_1) << "12 . 3" << 1;
    QTest::newRow("digit fills an octet") << "1.2" << 1 << 0 << int(Qt::Key_0) << "10 . 2" << 2;
    // The inserted 0 makes 100, which fills the octet, so the cursor moves on past the dot to 4.
    QTest::newRow("third digit passes the dot") << "10.2" << 2 << 0 << int(Qt::Key_0) << "100. 2" << 4;
    // 25 with a 9 behind it would be 259. Inside an existing address the octet is held at 255,
    // where plain typing at the end would open a new octet.
    QTest::newRow("digit inside is clamped") << "25.1" << 2 << 0 << int(Qt::Key_9) << "255. 1" << 4;
    // "1 . 2 . 3 . 4" is 13 characters long, so this selects the whole text and the digit replaces
    // it.
    QTest::newRow("digit over everything") << "1.2.3.4" << 0 << 13 << int(Qt::Key_9) << "9" << 1;
    QTest::newRow("digit on a selected dot") << "10.20" << 3 << 1 << int(Qt::Key_9) << "10 .20" << 4;
    QTest::newRow("dot inside") << "10.2" << 0 << 0 << int(Qt::Key_Period) << "10 . 2" << 0;
    QTest::newRow("home swallowed") << "10.2" << 6 << 0 << int(Qt::Key_Home) << "10 . 2" << 6;
    QTest::newRow("end swallowed") << "10.2" << 0 << 0 << int(Qt::Key_End) << "10 . 2" << 0;
    QTest::newRow("letter swallowed") << "10.2" << 1 << 0 << int(Qt::Key_A) << "10 . 2" << 1;
}

void TestNetDialog::editingKeys()
{
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(int, selectionLength);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);

    QLineEditIP *edit = showEditor();
    QVERIFY(edit);
    edit->setAddress(start);
    // setCursorPosition() would drop a selection, so only one of the two calls is made.
    if (selectionLength > 0)
        edit->setSelection(cursor, selectionLength);
    else
        edit->setCursorPosition(cursor);
    QTest::keyClick(edit, Qt::Key(key));
    QCOMPARE(edit->text(), shown);
    QCOMPARE(edit->cursorPosition(), cursorAfter);
}

void TestNetDialog::copyOnlyClipboardKey()
{
    QLineEditIP *edit = showEditor();
    QVERIFY(edit);
    edit->setAddress(QStringLiteral("10.20"));
    edit->selectAll();
    // The old text shows that Copy really wrote to the clipboard. The copied text keeps its
    // padding blanks.
    QApplication::clipboard()->setText(QStringLiteral("stale"));
    QTest::keySequence(edit, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10 .20"));

    // The clipboard holds text that is no address; pasted, it would be appended at the end, where
    // the cursor is put next. The editor must ignore the key.
    QApplication::clipboard()->setText(QStringLiteral("abc.300"));
    edit->setCursorPosition(edit->text().length());
    QTest::keySequence(edit, QKeySequence::Paste);
    QTest::keySequence(edit, QKeySequence::Cut);
    QCOMPARE(edit->text(), QStringLiteral("10 .20"));
}

// Addresses set by code follow other rules than typed ones: an octet that is too large is held at
// 255 and does not spill into the next.
void TestNetDialog::setAddress_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("address");

    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("four octets") << "10.20.3.40" << "10 .20 . 3 .40" << "10.20.3.40";
    // Octets after the fourth are dropped.
    QTest::newRow("five octets") << "1.2.3.4.5" << "1 . 2 . 3 . 4" << "1.2.3.4";
    QTest::newRow("above 255") << "300.1" << "255. 1" << "255.1";
    // This number does not fit in 32 bits, so the limit has to hold even where converting the
    // octet to an int would overflow.
    QTest::newRow("far above 255") << "99999999999.1" << "255. 1" << "255.1";
    // Four digits are too many, so 0010 loses one leading zero and stays three digits wide as 010;
    // its value remains 10.
    QTest::newRow("long with zeros") << "0010.1" << "010. 1" << "010.1";
    QTest::newRow("trailing dot") << "7." << "7 ." << "7.";
}

void TestNetDialog::setAddress()
{
    QFETCH(QString, ip);
    QFETCH(QString, shown);
    QFETCH(QString, address);

    // The editor is not shown here, so setting and reading an address must work without a window
    // or focus.
    QLineEditIP edit;
    edit.setAddress(ip);
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.address(), address);
}

void TestNetDialog::fittingFont_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("shrunk");

    QTest::newRow("wide") << 400 << false;
    QTest::newRow("narrow") << 20 << true;
}

// Checks both ends of the fitting: at 400 pixels the 12 pt font and the blanks stay, at 20 pixels
// the font drops to 7 pt and the blanks go.
void TestNetDialog::fittingFont()
{
    QFETCH(int, width);
    QFETCH(bool, shrunk);

    QLineEditIP edit;
    edit.resize(width, 30);
    QFont font;
    font.setPointSize(12);
    edit.setFittingFont(font);
    QCOMPARE(edit.font().pointSize(), shrunk ? 7 : 12);

    // The same run of blanks stands on both sides of each dot.
    edit.setAddress(QStringLiteral("1.2"));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^1 ( *)\\.\\1 2$")).match(edit.text());
    QVERIFY2(match.hasMatch(), qPrintable(edit.text()));
    QCOMPARE(match.capturedLength(1) > 0, !shrunk);
    QCOMPARE(edit.address(), QStringLiteral("1.2"));
}

void TestNetDialog::opensWithStoredValues()
{
    NetWorkDialog *shown = showDialog();
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), QStringLiteral("NetWorkDialog"));
    QCOMPARE(shown->size(), QSize(255, 120));
    QCOMPARE(shown->minimumSize(), QSize(255, 120));
    // Equal minimum and maximum sizes mean the operator cannot resize the dialog.
    QCOMPARE(shown->maximumSize(), QSize(255, 120));
    QVERIFY(!(shown->windowFlags() & Qt::WindowContextHelpButtonHint));
    QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("label_T_IP"))->text(),
             QStringLiteral("目标IP地址："));
    QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("label_T_PORT"))->text(),
             QStringLiteral("目标端口号："));
    // The text is compared through the editor's own formatting, because the number of blanks
    // depends on the width it was given; the address is compared without them.
    QCOMPARE(ipEdit(shown)->text(), ipEdit(shown)->formatAddress(StoredIp));
    QCOMPARE(ipEdit(shown)->address(), StoredIp);
    QCOMPARE(portEdit(shown)->text(), StoredPort);
    QCOMPARE(portEdit(shown)->maxLength(), 6);
}

// The first two columns are what is typed, the last two what must be stored, since typing and
// storing can each change the value.
void TestNetDialog::okStores_data()
{
    QTest::addColumn<QString>("ipKeys");
    QTest::addColumn<QString>("portKeys");
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");

    QTest::newRow("plain") << "10.0.0.7" << "9000" << "10.0.0.7" << "9000";
    // 102, then 55 because a following 2 would make 552, then 200, which is full after three
    // digits, so the 1 becomes the fourth octet.
    QTest::newRow("automatic dots") << "102552001" << "80" << "102.55.200.1" << "80";
    QTest::newRow("highest") << "255.255.255.255" << "65535" << "255.255.255.255" << "65535";
    QTest::newRow("lowest") << "0.0.0.0" << "1" << "0.0.0.0" << "1";
    QTest::newRow("clamped octet") << "127.0.0.999" << "8081" << "127.0.0.255" << "8081";
    // The editor keeps typed zeros, but storing drops them: 010 becomes 10, 001 becomes 1 and port
    // 08080 becomes 8080.
    QTest::newRow("leading zeros") << "010.001.0.7" << "08080" << "10.1.0.7" << "8080";
}

void TestNetDialog::okStores()
{
    QFETCH(QString, ipKeys);
    QFETCH(QString, portKeys);
    QFETCH(QString, ip);
    QFETCH(QString, port);

    NetWorkDialog *shown = showDialog();
    QVERIFY(shown);
    QSignalSpy accepted(shown, &QDialog::accepted);
    enter(shown, ipKeys, portKeys);
    QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);

    // The click is handled before mouseClick() returns, so the signal, the values and the file can
    // be checked at once.
    QCOMPARE(accepted.count(), 1);
    QVERIFY(!shown->isVisible());
    // Both copies must change together: MixerModel serves the running program and the file keeps
    // the values for later.
    QCOMPARE(MixerModel::deviceIp, ip);
    QCOMPARE(MixerModel::devicePort, port);
    QCOMPARE(setting("IP"), ip);
    QCOMPARE(setting("PORT"), port);
    QVERIFY(settingsContent().startsWith("[config]"));
}

// Each row has one bad field and one good one, so the message shows which check refused the input.
void TestNetDialog::badInputIsRefused_data()
{
    QTest::addColumn<QString>("ipKeys");
    QTest::addColumn<QString>("portKeys");
    QTest::addColumn<QString>("message");

    const QString badIp = QStringLiteral("IP地址无效！请输入四段0-255的数字。");
    const QString badPort = QStringLiteral("端口号无效！请输入1-65535的数字。");
    QTest::newRow("three octets") << "10.0.7" << "8080" << badIp;
    // The trailing dot opens a fourth octet without digits, which does not count as a zero.
    QTest::newRow("empty last octet") << "10.0.7." << "8080" << badIp;
    QTest::newRow("empty address") << "" << "8080" << badIp;
    QTest::newRow("empty port") << "10.0.0.7" << "" << badPort;
    QTest::newRow("port above 65535") << "10.0.0.7" << "65536" << badPort;
    // Six digits is the most the field takes, so this is the largest number that can be typed.
    QTest::newRow("port far above") << "10.0.0.7" << "999999" << badPort;
    QTest::newRow("port zero") << "10.0.0.7" << "0" << badPort;
    QTest::newRow("port letters") << "10.0.0.7" << "abc" << badPort;
    // The text must be refused as a whole. If the letter here or the minus sign below were merely
    // dropped, 80 would remain, a valid port.
    QTest::newRow("port with a letter") << "10.0.0.7" << "80a" << badPort;
    QTest::newRow("negative port") << "10.0.0.7" << "-80" << badPort;
}

void TestNetDialog::badInputIsRefused()
{
    QFETCH(QString, ipKeys);
    QFETCH(QString, portKeys);
    QFETCH(QString, message);

    NetWorkDialog *shown = showDialog();
    QVERIFY(shown);
    // Taken after the dialog has opened, so the comparison below covers just what the refused Ok
    // did.
    const QByteArray fileBefore = settingsContent();
    QSignalSpy accepted(shown, &QDialog::accepted);
    enter(shown, ipKeys, portKeys);
    {
        MessageBoxCloser closer;
        QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(closer.texts, QStringList{message});
    }
    QCOMPARE(accepted.count(), 0);
    // A refusal leaves the dialog open so the operator can correct the input.
    QVERIFY(shown->isVisible());
    QCOMPARE(MixerModel::deviceIp, StoredIp);
    QCOMPARE(MixerModel::devicePort, StoredPort);
    QCOMPARE(settingsContent(), fileBefore);

    // Put right, the same dialog takes the next Ok.
    enter(shown, QStringLiteral("10.0.0.8"), QStringLiteral("8000"));
    QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("10.0.0.8"));
    QCOMPARE(setting("PORT"), QStringLiteral("8000"));
}

void TestNetDialog::cancelStoresNothing_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Escape in the address") << "escape in address";
    QTest::newRow("close") << "close";
}

void TestNetDialog::cancelStoresNothing()
{
    QFETCH(QString, how);

    NetWorkDialog *shown = showDialog();
    QVERIFY(shown);
    const QByteArray fileBefore = settingsContent();
    QSignalSpy accepted(shown, &QDialog::accepted);
    QSignalSpy rejected(shown, &QDialog::rejected);
    // Both fields are changed to valid values first; Ok would store them, so unchanged values
    // prove that the way of leaving made the difference.
    enter(shown, QStringLiteral("10.0.0.9"), QStringLiteral("9999"));
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(button(shown, QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(portEdit(shown), Qt::Key_Escape);
    else if (how == QLatin1String("escape in address"))
        QTest::keyClick(ipEdit(shown), Qt::Key_Escape);
    else
        shown->close();

    // Closing the window counts as a rejection as well, because QDialog turns a close into
    // reject().
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(accepted.count(), 0);
    QVERIFY(!shown->isVisible());
    QCOMPARE(MixerModel::deviceIp, StoredIp);
    QCOMPARE(MixerModel::devicePort, StoredPort);
    QCOMPARE(settingsContent(), fileBefore);
}

void TestNetDialog::wholeAddressShown_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("address");
    // Two languages times three addresses give six rows, named like "en 10.0.12". The last address
    // is incomplete, so a partly filled editor is covered too.
    for (const int language : {int(LanguageChinese), int(LanguageEnglish)}) {
        const char *name = language == LanguageChinese ? "ch" : "en";
        for (const char *address : {"127.0.0.1", "255.255.255.255", "10.0.12"})
            QTest::addRow("%s %s", name, address) << language << QString::fromLatin1(address);
    }
}

// Every character of the address, blanks and dots included, is on show at
// the width the layout gives the editor and at any width it is resized to.
void TestNetDialog::wholeAddressShown()
{
    QFETCH(int, language);
    QFETCH(QString, address);
    QTranslator translator;
    // The catalogue has to be in place before the dialog is built, because its labels take their
    // language then, and their lengths affect the room left for the editor.
    QVERIFY(loadLanguageCatalogue(translator, language));
    QVERIFY(QApplication::installTranslator(&translator));
    MixerModel::deviceIp = address;
    NetWorkDialog *shown = showDialog();
    QVERIFY(shown);
    QLineEditIP *edit = ipEdit(shown);
    QCOMPARE(edit->address(), address);
    // A failed check inside the lambda returns only from the lambda. The row is marked as failed,
    // but the loop below carries on with the next width.
    const auto check = [&] {
        const int width = edit->fontMetrics().horizontalAdvance(edit->text());
        QVERIFY2(width <= textfit::textRoom(edit),
                 qPrintable(QStringLiteral("'%1' %2 > %3 at width %4")
                                .arg(edit->text()).arg(width).arg(textfit::textRoom(edit)).arg(edit->width()) + QStringLiteral(" %1pt").arg(edit->font().pointSize())));
        // 7 pt is the smallest size the editor may fall to, the same limit that fittingFont()
        // expects for a very narrow field.
        QVERIFY(edit->font().pointSize() >= 7);
        // The widest address would fit as well.
        const QString widest = edit->formatAddress(QStringLiteral("255.255.255.255"));
        QVERIFY(edit->fontMetrics().horizontalAdvance(widest) <= textfit::textRoom(edit));
    };
    check();
    // The widths go up to 300 and then back down to 100, so font and blanks must adapt in both
    // directions. They are recomputed from the address, which must come out unchanged each time.
    for (int width : {90, 110, 160, 300, 100}) {
        edit->resize(width, edit->height());
        check();
        QCOMPARE(edit->address(), address);
    }
    // Typing goes on with the blanks of the new width.
    edit->setFocus();
    // The End key is swallowed by the editor, so the cursor is moved by a call; false means
    // without selecting.
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->address(), address.chopped(1));
    // The translator applies to the whole application, and the tests that follow expect the
    // Chinese source texts.
    QApplication::removeTranslator(&translator);
}

void TestNetDialog::unusableStoredAddress_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Shown as it stands where the editor can show it so; where it would
    // show another address, not at all.
    QTest::newRow("octet above 255") << "127.0.0.256" << "";
    QTest::newRow("far above 255") << "127.99999999999.0.1" << "";
    QTest::newRow("fifth octet") << "1.2.3.4.5" << "";
    QTest::newRow("long with zeros") << "0010.1.2.3" << "";
    QTest::newRow("comma") << "127.0.0.1,5" << "127.0.0.1,5";
    QTest::newRow("three octets") << "10.0.12" << "10.0.12";
    QTest::newRow("host name") << "localhost" << "localhost";
}

// A stored address the connection refuses: the dialog never shows another
// one, and its Ok stores nothing the operator did not type.
void TestNetDialog::unusableStoredAddress()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QVERIFY(writeIniValue(QString::fromLatin1(SettingsFilePath), QStringLiteral("IP"), stored));
    // The dialog takes its address from here; the file gets the same text so that it can be
    // checked for changes afterwards.
    MixerModel::deviceIp = stored;
    const QByteArray fileBefore = settingsContent();

    NetWorkDialog *dialog = showDialog();
    QVERIFY(dialog);
    // Compares the address without padding, because the rows with three octets or a host name
    // matter for their content and not their blanks.
    QCOMPARE(ipEdit(dialog)->address(), shown);
    QSignalSpy accepted(dialog, &QDialog::accepted);
    {
        MessageBoxCloser closer;
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
        // The same refusal is expected whether the field is empty or shows the unusable text, so
        // pressing Ok untouched cannot save either.
        QCOMPARE(closer.texts, QStringList{QStringLiteral("IP地址无效！请输入四段0-255的数字。")});
    }
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(MixerModel::deviceIp, stored);
    QCOMPARE(settingsContent(), fileBefore);

    // What the operator types is taken, its octets kept at most 255.
    enter(dialog, QStringLiteral("127.0.0.999"), StoredPort);
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(setting("IP"), QStringLiteral("127.0.0.255"));
}

void TestNetDialog::okOverNotIniFile_data()
{
    QTest::addColumn<QByteArray>("content");
    for (const NotIniFile &file : notIniFiles())
        QTest::newRow(file.name) << file.bytes;
}

// The settings file is replaced by something that is not INI while the
// program runs: Ok writes both values over it and shows no failure.
void TestNetDialog::okOverNotIniFile()
{
    QFETCH(QByteArray, content);
    NetWorkDialog *shown = showDialog();
    QVERIFY(shown);
    {
        QFile file(QString::fromLatin1(SettingsFilePath));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size());
    }
    QSignalSpy accepted(shown, &QDialog::accepted);
    enter(shown, QStringLiteral("10.0.0.7"), QStringLiteral("9000"));
    {
        // No box is expected. The closer is there so that an unwanted one shows up as a failed
        // comparison and does not leave the click waiting.
        MessageBoxCloser closer;
        QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(closer.texts, QStringList());
    }
    QCOMPARE(accepted.count(), 1);
    QVERIFY(settingsContent().startsWith("[config]"));
    QCOMPARE(setting("IP"), QStringLiteral("10.0.0.7"));
    QCOMPARE(setting("PORT"), QStringLiteral("9000"));
}

// Each row names one way to make saving fail. unwritableSettingsAreReported() branches on these
// strings several times, so a new row needs its own setup there.
void TestNetDialog::unwritableSettingsAreReported_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("translations is a file") << "file";
    QTest::newRow("user.ini is a folder") << "folder";
    QTest::newRow("read-only folder, not INI") << "read-only";
    QTest::newRow("disk full, not INI") << "disk full";
    QTest::newRow("user.ini is a named pipe") << "pipe";
    QTest::newRow("user.ini links to a device node") << "device";
    QTest::newRow("user.ini is a link loop") << "loop";
    QTest::newRow("user.ini is 3 GB, sparse") << "large";
}

// Runs in three stages: make the settings path unusable in the chosen way, press Ok with valid
// values, then check the message, the values in memory and what is left on disk.
void TestNetDialog::unwritableSettingsAreReported()
{
    QFETCH(QString, how);
    const QString path = QString::fromLatin1(SettingsFilePath);
    const auto writable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    // Picked by position, so the order of the list returned by notIniFiles() matters here.
    const QByteArray notIni = notIniFiles().at(1).bytes; // random bytes
    if (how == QLatin1String("file") || how == QLatin1String("folder")) {
        // Both cases need the name to be free. In "file" a plain file takes the place of the
        // folder, so nothing can exist below it; in "folder" a directory sits where the settings
        // file belongs.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(QStringLiteral("translations")).removeRecursively());
        if (how == QLatin1String("file")) {
            QFile blocker(QStringLiteral("translations"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(path));
        }
    } else if (how == QLatin1String("pipe") || how == QLatin1String("device") || how == QLatin1String("loop")) {
        QVERIFY(QFile::remove(path));
    } else if (how == QLatin1String("large")) {
        // The LL suffix is needed: 3 * 1024 * 1024 * 1024 is 3221225472, above the 2147483647 an
        // int can hold.
        QVERIFY(makeSparseFile(path, notIni, 3LL * 1024 * 1024 * 1024));
    } else {
        // For "read-only" and "disk full" the file starts with bytes that are not INI, and they
        // must survive the failed save.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(notIni) == notIni.size());
    }
    // The node lies beside the translations folder and not in it; the settings path becomes a link
    // to it.
    const QString node = QDir::current().absoluteFilePath(QStringLiteral("null-device"));
    if (how == QLatin1String("device") && !mayMakeDeviceNodes())
        QSKIP("only root makes device nodes");
    // Unwatched, a dialog that opened the pipe would wait for ever.
    std::unique_ptr<PipeReaderWatch> pipeWatch;
    if (how == QLatin1String("pipe")) {
        QCOMPARE(makeSpecialFile(how, path), mode_t(S_IFIFO));
        pipeWatch = std::make_unique<PipeReaderWatch>(path);
    } else if (how == QLatin1String("device")) {
        QCOMPARE(makeSpecialFile(how, node), mode_t(S_IFCHR));
        QVERIFY(QFile::link(node, path));
    } else if (how == QLatin1String("loop")) {
        QVERIFY(makeLinkLoop(QStringLiteral("translations"), {QStringLiteral("user.ini"), QStringLiteral("user2.ini")}));
    }
    if (how == QLatin1String("read-only")) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        // Without write permission on the folder, no file in it can be created, replaced or
        // renamed. The execute bit stays so that the file can still be reached.
        QVERIFY(QFile::setPermissions(QStringLiteral("translations"), QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(path).isWritable()) {
            // QSKIP leaves the function, so the permissions have to be restored first for the
            // temporary folder to be deletable.
            QFile::setPermissions(QStringLiteral("translations"), writable);
            QSKIP("permissions do not bind this user (root)");
        }
    }

    // Recorded once the setup is complete and before the dialog exists, so that anything the
    // dialog does on opening would show as well.
    const QStringList before = folderState(QStringLiteral("translations"));

    NetWorkDialog *shown = showDialog();
    QVERIFY(shown);
    QSignalSpy accepted(shown, &QDialog::accepted);
    enter(shown, QStringLiteral("10.0.0.7"), QStringLiteral("9000"));
    MessageGuard messages;
    {
        MessageBoxCloser closer;
        std::unique_ptr<FileSizeLimit> limit;
        // The limit covers just the click. It is lifted before the result is compared, so that
        // anything written afterwards is not affected by it.
        if (how == QLatin1String("disk full"))
            limit = std::make_unique<FileSizeLimit>(4);
        QTest::mouseClick(button(shown, QDialogButtonBox::Ok), Qt::LeftButton);
        limit.reset();
        // One message is expected even though both values fail to be saved.
        QCOMPARE(closer.texts, QStringList{QStringLiteral("网络设置无法保存到设置文件！")});
    }
    // Gives the owner write access back for the "read-only" row, so that the folder can be emptied
    // in cleanup().
    QFile::setPermissions(QStringLiteral("translations"), writable);
    // The values still serve the next connection of this run.
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(MixerModel::deviceIp, QStringLiteral("10.0.0.7"));
    QCOMPARE(MixerModel::devicePort, QStringLiteral("9000"));
    // A failed save must leave the old bytes whole, not cut short or half replaced. The file is
    // read back just in these rows because opening a pipe with no writer would block.
    if (how == QLatin1String("read-only") || how == QLatin1String("disk full"))
        QCOMPARE(settingsContent(), notIni);
    if (pipeWatch) {
        // Checks that nobody opened the pipe for reading, neither when the dialog was shown nor
        // when Ok was pressed, and that it was not replaced by a regular file.
        QVERIFY(!pipeWatch->readerCame());
        QCOMPARE(kindOf(path), mode_t(S_IFIFO));
    }
    if (how == QLatin1String("device")) {
        // The path must still be the link itself and the node still a device, so the save neither
        // replaced the link nor its target.
        QCOMPARE(kindOf(path), mode_t(S_IFLNK));
        QCOMPARE(kindOf(node), mode_t(S_IFCHR));
    }
    // A path that is refused stays as it was, links and all, and each of
    // the two writes says why it failed.
    if (how == QLatin1String("pipe") || how == QLatin1String("device") || how == QLatin1String("loop")
        || how == QLatin1String("large")) {
        QCOMPARE(folderState(QStringLiteral("translations")), before);
        const QStringList notWritten = messages.warnings().filter(QStringLiteral(" not written: "));
        // One warning for each value, with the address first, so the failure of the first write
        // must not stop the second from being tried.
        QCOMPARE(notWritten.size(), 2);
        QVERIFY2(notWritten.at(0).contains(QStringLiteral(" not written: IP - ")), qPrintable(notWritten.at(0)));
        QVERIFY2(notWritten.at(1).contains(QStringLiteral(" not written: PORT - ")), qPrintable(notWritten.at(1)));
    }
}

void TestNetDialog::fieldsLineUp_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("ch") << int(LanguageChinese);
    QTest::newRow("en") << int(LanguageEnglish);
}

// The address and the port field start at one place and are as wide as
// each other. The port shows its digits at the form's 12 pt;
// only the address editor lowers its font to fit the widest address.
void TestNetDialog::fieldsLineUp()
{
    QFETCH(int, language);
    QTranslator translator;
    QVERIFY(loadLanguageCatalogue(translator, language));
    QVERIFY(QApplication::installTranslator(&translator));
    // The widest address puts the most pressure on the editor, the case in which the two fields
    // would be most likely to differ in width.
    MixerModel::deviceIp = QStringLiteral("255.255.255.255");
    NetWorkDialog *shown = showDialog();
    // The dialog keeps the texts it was built with, so the translator can go at once, before a
    // failed check could leave the function.
    QApplication::removeTranslator(&translator);
    QVERIFY(shown);
    const QLineEditIP *address = ipEdit(shown);
    QLineEdit *port = portEdit(shown);
    QCOMPARE(address->geometry().left(), port->geometry().left());
    QCOMPARE(address->width(), port->width());
    QCOMPARE(port->font().pointSize(), 12);
    QVERIFY(address->font().pointSize() <= 12);
    QCOMPARE(port->maxLength(), 6);
    QCOMPARE(port->alignment(), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(port->styleSheet(), QString());
    // The longest port, five digits, fits at that size.
    const QString widest = QStringLiteral("65535");
    QVERIFY2(port->fontMetrics().horizontalAdvance(widest) <= textfit::textRoom(port),
             qPrintable(QStringLiteral("%1 > %2").arg(port->fontMetrics().horizontalAdvance(widest))
                            .arg(textfit::textRoom(port))));
}

// A language change leaves an open dialog as it is; only a dialog built afterwards uses the new
// language.
void TestNetDialog::languageChangeKeepsTexts()
{
    NetWorkDialog *shown = showDialog();
    QVERIFY(shown);
    QTranslator english;
    QVERIFY(loadLanguageCatalogue(english, LanguageEnglish));
    QVERIFY(QApplication::installTranslator(&english));
    // Widgets are told of a new translator through posted events. They are delivered here before
    // the label is read, as otherwise the text would be unchanged simply because no event had
    // arrived.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("label_T_IP"))->text(),
             QStringLiteral("目标IP地址："));
    // A dialog opened afterwards speaks the new language.
    NetWorkDialog later;
    QCOMPARE(later.findChild<QLabel *>(QStringLiteral("label_T_IP"))->text(),
             QStringLiteral("Target IP address："));
    QCOMPARE(later.findChild<QLabel *>(QStringLiteral("label_T_PORT"))->text(),
             QStringLiteral("Target port number："));
    QCOMPARE(later.windowTitle(), QStringLiteral("Network"));
    QApplication::removeTranslator(&english);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included below it to link.
K47M_TEST_MAIN(TestNetDialog)
#include "tst_netdialog.moc"
