#pragma once

#include "share/DeviceFrame.h"

#include <QByteArray>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <initializer_list>

// Checks that the spy on a CommunicationWrite(key, frame) signal caught
// exactly one frame, numbered sequence, carrying body, with its key.
inline void verifyOneFrame(const QSignalSpy &spy, int sequence, const QByteArray &body)
{
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(1).toByteArray().toHex(' '),
             frame::wrap(quint8(sequence), body).toHex(' '));
    QCOMPARE(spy.at(0).at(0).toByteArray().toHex(' '), frame::ackFor(quint8(sequence)).toHex(' '));
}

// "key | frame" in hexadecimal for each CommunicationWrite(key, frame) the
// spy caught, so a failure shows every byte of both lists.
inline QStringList sentFrames(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << QString::fromLatin1(args.at(0).toByteArray().toHex(' ') + " | " + args.at(1).toByteArray().toHex(' '));
    return out;
}

// What sentFrames must read for these bodies, numbered from firstSequence on.
inline QStringList framesOfBytes(const QList<QByteArray> &bodies, int firstSequence)
{
    QStringList out;
    int sequence = firstSequence;
    for (const QByteArray &body : bodies) {
        out << QString::fromLatin1(frame::ackFor(quint8(sequence)).toHex(' ') + " | "
                                   + frame::wrap(quint8(sequence), body).toHex(' '));
        ++sequence;
    }
    return out;
}

// The same for bodies written in hexadecimal.
inline QStringList framesFor(const QStringList &bodies, int firstSequence)
{
    QList<QByteArray> bytes;
    for (const QString &body : bodies)
        bytes << QByteArray::fromHex(body.toLatin1());
    return framesOfBytes(bytes, firstSequence);
}

// A body written as bytes in decimal.
inline QByteArray bodyBytes(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

// The same in the hexadecimal of the lists above.
inline QString hexBytes(std::initializer_list<int> bytes)
{
    return QString::fromLatin1(bodyBytes(bytes).toHex(' '));
}
