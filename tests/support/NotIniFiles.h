#pragma once

#include <QByteArray>
#include <QList>
#include <QRandomGenerator>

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
    return {
        {"broken header", QByteArray("[config\n\x01\xff\xfe=\x80\n[") + QByteArray(64, '\x9c'), true},
        {"random bytes", random, false},
        {"NUL bytes", QByteArray(64, '\0'), false},
        {"PNG header", png, false},
    };
}
