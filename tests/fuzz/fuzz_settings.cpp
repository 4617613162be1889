// libFuzzer target for the settings values and the network address checks.
// The input is the text of a settings file: it is checked as one value,
// line by line, and read back through the settings file as the program
// does for IP, PORT and language.
//   - an accepted address is four octets 0-255 in canonical form, and the
//     canonical form is accepted unchanged;
//   - an accepted port is 1-65535 and its decimal form gives it again;
//   - a value written to the settings file reads back unchanged, and a
//     write reported as failed leaves the file as it was.
#include "FuzzCheck.h"
#include "app/Language.h"
#include "app/Settings.h"
#include "share/NetworkAddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

void checkAddress(const QString &text)
{
    const QString canonical = canonicalIpv4(text);
    if (canonical.isEmpty())
        return;
    const QStringList octets = canonical.split(QLatin1Char('.'));
    FUZZ_REQUIRE(octets.size() == 4);
    const QStringList given = text.split(QLatin1Char('.'));
    FUZZ_REQUIRE(given.size() == 4);
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const int value = octets.at(i).toInt(&ok, 10);
        FUZZ_REQUIRE(ok && value >= 0 && value <= 255);
        FUZZ_REQUIRE(octets.at(i) == QString::number(value));
        FUZZ_REQUIRE(given.at(i).toInt(nullptr, 10) == value);
    }
    FUZZ_REQUIRE(canonicalIpv4(canonical) == canonical);
}

void checkPort(const QString &text)
{
    const int port = parseTcpPort(text);
    FUZZ_REQUIRE(port >= 0 && port <= 65535);
    if (port == 0)
        return;
    FUZZ_REQUIRE(parseTcpPort(QString::number(port)) == port);
    FUZZ_REQUIRE(text.trimmed().toInt(nullptr, 10) == port);
}

void checkValue(const QString &text)
{
    checkAddress(text);
    checkPort(text);
}

std::unique_ptr<QTemporaryDir> workDir;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    // The settings file is relative to the working directory.
    // Every input writes the file: in memory where the system has it.
    const QString shm = QStringLiteral("/dev/shm");
    workDir = QDir(shm).exists() ? std::make_unique<QTemporaryDir>(shm + QStringLiteral("/k47m-fuzz-XXXXXX"))
                                 : std::make_unique<QTemporaryDir>();
    FUZZ_REQUIRE(workDir->isValid() && QDir(workDir->path()).mkpath(QStringLiteral("translations"))
            && QDir::setCurrent(workDir->path()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString text = QString::fromUtf8(bytes);
    checkValue(text);
    checkValue(QString::fromLatin1(bytes));
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        checkValue(line);
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0)
            checkValue(line.mid(eq + 1));
    }

    // The file as the program reads it.
    const QString path = QString::fromLatin1(SettingsFilePath);
    {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QString value;
    for (const char *key : {"IP", "PORT", "language"}) {
        FUZZ_REQUIRE(readIniValue(path, QString::fromLatin1(key), value));
        checkValue(value);
    }
    const int language = storedLanguage();
    FUZZ_REQUIRE(catalogueForLanguage(language).isEmpty() == (language != LanguageChinese && language != LanguageEnglish));

    // What the network dialog stores comes back as it was. A garbled file
    // may refuse the write, but must say so, and then holds what it held.
    QString back;
    if (writeIniValue(path, QStringLiteral("IP"), text)) {
        FUZZ_REQUIRE(readIniValue(path, QStringLiteral("IP"), back));
        FUZZ_REQUIRE(back == text);
    } else {
        QFile file(path);
        FUZZ_REQUIRE(file.open(QIODevice::ReadOnly) && file.readAll() == bytes);
    }
    QFile::remove(path);
    FUZZ_REQUIRE(writeIniValue(path, QStringLiteral("PORT"), text));
    FUZZ_REQUIRE(readIniValue(path, QStringLiteral("PORT"), back));
    FUZZ_REQUIRE(back == text);
    return 0;
}
