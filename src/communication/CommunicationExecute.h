#pragma once

#include "communication/LinkCodes.h"
#include "communication/PendingFrame.h"
#include "communication/ReceiveParser.h"

#include <QByteArray>
#include <QList>
#include <QAbstractSocket>
#include <QObject>
#include <QSerialPort>
#include <QString>

class QThread;
class QTimer;

namespace communication {

class DeviceLink;

// Owns the connection to the mixer in a thread of its own: sends queued
// frames one at a time against their acknowledgement keys, resends and
// gives up, acknowledges and delivers received frames. Reached only through
// queued signals.
class CommunicationExecute : public QObject
{
    Q_OBJECT
public:
    static constexpr int TickMs = 100;
    static constexpr int ShortWait = 5;
    static constexpr int LongWait = 20;
    static constexpr int MaxSendings = 4;
    // A frame waiting for its acknowledgement is sent again on the tick
    // after its wait has passed.
    static constexpr int resendPeriodTicks(int waitTicks) { return waitTicks + 2; }
    static constexpr int resendPeriodMs(int waitTicks) { return resendPeriodTicks(waitTicks) * TickMs; }
    static constexpr int ConnectTimeoutMs = 2000;
    // A port held by another program, or whose lock file outlives the last
    // user's close by a moment, is tried again for this long.
    static constexpr int SerialRetryMs = 1000;
    static constexpr int SerialRetryStepMs = 20;
    // Numbered frames remembered as delivered. The mixer resends within
    // a few of its own frames; it numbers 1-250 in turn, so a window this
    // small never holds two new frames under one number.
    static constexpr int ResendWindow = 32;

    CommunicationExecute();
    ~CommunicationExecute() override;

    // Call from the owner's thread when the program ends: closes the link
    // inside the link thread, stops and joins that thread. Safe to call
    // twice; the destructor calls it too.
    void shutdown();

    // Bytes that identify the setting a frame changes; frames with equal
    // keys replace each other while they wait.
    static QByteArray commandKey(const QByteArray &frame);
    // The state-dump and block requests and the preset upload wait longer.
    static int waitTicksFor(const QByteArray &frame);
    static QByteArray makeAck(int seq);
    // Opens serial for reading and writing, waiting out a lock that another
    // process holds for a moment; false once the port has refused for good.
    static bool openSerialPort(QSerialPort &serial);

signals:
    void response(QByteArray body);
    void sigCheck(QByteArray data);
    void exception_signals(int error);
    // A LinkStatus; with a failure, the reason the port or socket gave.
    // Exactly one for each init until shut down, once the link before it is
    // closed: the window tells by it what an earlier link still delivered.
    void InitStatus(int status, QString reason);

public slots:
    void onWrite(QByteArray data);
    void onWrite(QByteArray data, QByteArray check);
    void Exception_slot(int error);
    void Close();
    // Closes once the frames already queued have gone out; the frame ahead
    // of them gets at most one resend period for its acknowledgement.
    void closeWhenSent();
    void SerialError(QSerialPort::SerialPortError error);
    void SocketError(QAbstractSocket::SocketError error);
    void socketClosed();
    void init(QString port);
    void init(QString ip, int port);

private slots:
    void timerReadData();

private:
    // The fuzz target of the dispatch drives the link without its thread.
    friend class LinkDispatchProbe;

    void shutdownInThread(QThread *target);
    void parseReceived(const QByteArray &bytes);
    void resendCheck();
    void startNext();
    void openLink(LinkType type, QIODevice *device, const QString &name);
    void closingTick();
    // Remembers a numbered frame as delivered; false when it was already.
    bool firstDelivery(int sequence, const QByteArray &body);

    QList<QByteArray> frameQueue;
    QList<QByteArray> ackKeyQueue;
    QList<QByteArray> commandKeyQueue;
    PendingFrame pending;
    DeviceLink *link = nullptr;
    QTimer *readTimer = nullptr;
    ReceiveParser parser;
    QThread *linkThread = nullptr;
    // Ticks left before a closeWhenSent gives up waiting; -1 when not closing.
    int closeTicksLeft = -1;
    // The last numbered frames delivered on this link, oldest first, at most
    // ResendWindow. The mixer sends a frame again when our acknowledgement
    // reached it late, possibly behind newer frames; a copy is only
    // acknowledged.
    struct DeliveredFrame {
        int sequence;
        QByteArray body;
    };
    QList<DeliveredFrame> delivered;
};

}
