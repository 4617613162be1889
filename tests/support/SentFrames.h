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
