#pragma once

#include "share/DeviceFrame.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QTest>

// Checks that the spy on a CommunicationWrite(key, frame) signal caught
// exactly one frame, numbered sequence, carrying body, with its key.
inline void verifyOneFrame(const QSignalSpy &spy, int sequence, const QByteArray &body)
{
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toByteArray().toHex(' '),
             frame::wrap(quint8(sequence), body).toHex(' '));
    QCOMPARE(spy.at(0).at(0).toByteArray().toHex(' '), frame::ackFor(quint8(sequence)).toHex(' '));
}

#include <QStringList>

#include <initializer_list>

// "key | frame" in hex, as a page emitted them through CommunicationWrite.
inline QString frameText(const QByteArray &key, const QByteArray &frame)
{
    return QString::fromLatin1(key.toHex(' ') + " | " + frame.toHex(' '));
}

inline QStringList sentFrames(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << frameText(args.at(0).toByteArray(), args.at(1).toByteArray());
    return out;
}

// What the mixer must get for these hex bodies, numbered from firstSequence.
inline QStringList expectedFrames(const QStringList &bodies, int firstSequence)
{
    QStringList out;
    int seq = firstSequence;
    for (const QString &body : bodies) {
        out << frameText(frame::ackFor(quint8(seq)), frame::wrap(quint8(seq), QByteArray::fromHex(body.toLatin1())));
        ++seq;
    }
    return out;
}

// A body written as bytes in decimal, in the hex of the lists above.
inline QString hexBytes(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return QString::fromLatin1(b.toHex(' '));
}
