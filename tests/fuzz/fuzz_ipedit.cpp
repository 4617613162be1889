// libFuzzer target for the IP-address editor: key presses, pastes, cursor
// moves and selections as a user makes them (see FuzzInputs.h), on an
// editor as wide as the first byte asks for, so that the blanks beside the
// dots vary. After every step the editor must show a well-formed address
// or a prefix of one: digits, dots and blanks only, at most four fields,
// each field at most three digits and at most 255.
#include "FuzzCheck.h"
#include "FuzzInputs.h"

#include "mainwindow/QLineEditIP.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <cstdint>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QLineEditIP *editor = nullptr;

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = QString())
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(editor, &event);
}

Qt::KeyboardModifiers shiftIf(int argument)
{
    return argument & 1 ? Qt::ShiftModifier : Qt::NoModifier;
}

// Digits and dots, one a byte, for an address the settings could hold.
QString digitsAndDots(const uint8_t *data, size_t count)
{
    QString text;
    for (size_t i = 0; i < count; ++i)
        text += data[i] % 11 == 10 ? QLatin1Char('.') : QLatin1Char(char('0' + data[i] % 11));
    return text;
}

void checkShown()
{
    const QString shown = editor->text();
    for (QChar c : shown)
        FUZZ_REQUIRE(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(' '));
    const QStringList fields = editor->address().split(QLatin1Char('.'));
    FUZZ_REQUIRE(fields.size() <= 4);
    for (const QString &field : fields) {
        FUZZ_REQUIRE(field.size() <= 3);
        FUZZ_REQUIRE(field.isEmpty() || field.toInt() <= 255);
    }
}
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    qInstallMessageHandler(quiet);
    editor = new QLineEditIP;
    // As the network dialog makes it.
    QFont font = editor->font();
    font.setPointSize(12);
    editor->setFittingFont(font);
    editor->setAlignment(Qt::AlignCenter);
    editor->show();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    editor->resize(80 + data[0] * 2, 30);
    editor->setAddress(QString());
    for (size_t pos = 1; pos < size; ++pos) {
        const int step = data[pos] & 31;
        const int argument = data[pos] >> 5;
        if (step <= fuzzinput::IpDigit0 + 9) {
            press(Qt::Key_0 + step, Qt::NoModifier, QString(QLatin1Char(char('0' + step))));
            checkShown();
            continue;
        }
        switch (step) {
        case fuzzinput::IpDot:
            press(Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
            break;
        case fuzzinput::IpBackspace:
            press(Qt::Key_Backspace);
            break;
        case fuzzinput::IpDelete:
            press(Qt::Key_Delete);
            break;
        case fuzzinput::IpLeft:
            press(Qt::Key_Left, shiftIf(argument));
            break;
        case fuzzinput::IpRight:
            press(Qt::Key_Right, shiftIf(argument));
            break;
        case fuzzinput::IpHome:
            press(Qt::Key_Home, shiftIf(argument));
            break;
        case fuzzinput::IpEnd:
            press(Qt::Key_End, shiftIf(argument));
            break;
        case fuzzinput::IpLetter:
            press(Qt::Key_A + argument, Qt::NoModifier, QString(QLatin1Char(char('a' + argument))));
            break;
        case fuzzinput::IpSelectAll:
            press(Qt::Key_A, Qt::ControlModifier);
            break;
        case fuzzinput::IpCopy:
            press(Qt::Key_C, Qt::ControlModifier);
            break;
        case fuzzinput::IpPasteKey:
        case fuzzinput::IpPasteInsert: {
            const size_t count = std::min<size_t>(size_t(argument) + 1, size - pos - 1);
            QApplication::clipboard()->setText(
                QString::fromLatin1(reinterpret_cast<const char *>(data + pos + 1), int(count)));
            pos += count;
            if (step == fuzzinput::IpPasteKey)
                press(Qt::Key_V, Qt::ControlModifier);
            else
                press(Qt::Key_Insert, Qt::ShiftModifier);
            break;
        }
        case fuzzinput::IpCursor:
            editor->setCursorPosition(std::min(argument * 3, editor->text().size()));
            break;
        case fuzzinput::IpSetAddress: {
            const size_t count = std::min<size_t>(size_t(argument) + 1, size - pos - 1);
            editor->setAddress(digitsAndDots(data + pos + 1, count));
            pos += count;
            break;
        }
        default:
            break;
        }
        checkShown();
    }
    return 0;
}
