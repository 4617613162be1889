#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRandomGenerator>
#include <QString>

// Settings file contents that are no INI file, as a user may leave them in
// place of one. Qt flags the broken header as soon as it reads the file;
// the others only once every line is parsed, as the sync() of a write does.
struct NotIniFile {
    const char *name;
    QByteArray bytes;
    bool flaggedAtOnce;
};

inline QList<NotIniFile> notIniFiles()
{
    QByteArray random(256, '\0');
    QRandomGenerator generator(59);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000100000001008060000001ff3ff61");
    const QByteArray mark("\xef\xbb\xbf");
    return {
        {"broken header", QByteArray("[config\n\x01\xff\xfe=\x80\n[") + QByteArray(64, '\x9c'), true},
        {"random bytes", random, false},
        {"NUL bytes", QByteArray(64, '\0'), false},
        {"PNG header", png, false},
        {"byte-order mark, random bytes", mark + random, false},
    };
}

// size random bytes with a group header every 64 bytes among them, as a
// file that some tool wrote over may hold. Qt writes such a file back as one
// it cannot read again.
inline QByteArray randomWithHeaders(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(seed);
    generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    const QByteArray headers[] = {"\n[config]\n", "\n[General]\n", "\n[x]\n"};
    for (int at = 0, n = 0; at + 16 < size; at += 64, ++n) {
        const QByteArray &header = headers[n % 3];
        bytes.replace(at, header.size(), header);
    }
    return bytes;
}

// A file of size bytes that begins with head; what head leaves is a hole,
// so even gigabytes take no room on the disk.
inline bool makeSparseFile(const QString &path, const QByteArray &head, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(head) == head.size()
        && file.resize(size);
}
