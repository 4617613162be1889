#include "communication/CommunicationExecute.h"

#include "communication/DeviceLink.h"
#include "share/CommandEncoder.h"
#include "share/DebugLog.h"
#include "share/DeviceFrame.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace communication {

namespace {
bool bodyStartsWith(const QByteArray &frame, const char *prefix, int size)
{
    return frame.size() >= frame::HeaderSize + size
        && std::memcmp(frame.constData() + frame::HeaderSize, prefix, size_t(size)) == 0;
}

// ParamIds whose third body byte is a band, bus or other sub-index.
bool hasSubIndex(quint8 paramId)
{
    switch (paramId) {
    case PidEqBand: case PidDelay: case PidShelf: case PidFxSend: case PidRouteMain:
    case PidRouteSub: case PidAuxSend: case PidAuxPrePost: case PidGeqBand:
        return true;
    default:
        return false;
    }
}
}

CommunicationExecute::CommunicationExecute()
{
    qRegisterMetaType<QSerialPort::SerialPortError>("QSerialPort::SerialPortError");
    qRegisterMetaType<QAbstractSocket::SocketError>("QAbstractSocket::SocketError");
    linkThread = new QThread;
    moveToThread(linkThread);
    readTimer = new QTimer;
    readTimer->moveToThread(linkThread);
    linkThread->start(QThread::TimeCriticalPriority);
    connect(readTimer, &QTimer::timeout, this, &CommunicationExecute::timerReadData);
}

CommunicationExecute::~CommunicationExecute()
{
    shutdown();
    delete link;
}

void CommunicationExecute::shutdown()
{
    if (!linkThread)
        return;
    QThread *caller = QThread::currentThread();
    if (caller == linkThread) {
        // Cannot join the thread from inside it; the owner shuts down.
        Close();
        return;
    }
    if (linkThread->isRunning()) {
        QMetaObject::invokeMethod(this, [this, caller] { shutdownInThread(caller); },
                                  Qt::BlockingQueuedConnection);
        linkThread->quit();
        linkThread->wait();
    }
    delete readTimer;
    readTimer = nullptr;
    delete linkThread;
    linkThread = nullptr;
}

void CommunicationExecute::shutdownInThread(QThread *target)
{
    Close();
    delete readTimer;
    readTimer = nullptr;
    // Hand the object back so its owner can delete it after the thread ends.
    moveToThread(target);
}

QByteArray CommunicationExecute::commandKey(const QByteArray &frame)
{
    const QByteArray body = frame.mid(frame::HeaderSize, frame.size() - frame::Overhead);
    if (body.isEmpty())
        return {};
    const quint8 first = quint8(body[0]);
    if (first == 0xF6 || first == 0x21 || bodyStartsWith(frame, "\xFF\xF2", 2))
        return body;
    if (hasSubIndex(first))
        return body.left(3);
    if (first == 0x20) {
        // Effect parameter: ParamId, channel and slot; byte 2 is always 0.
        QByteArray key = body.left(2);
        if (body.size() > 3)
            key.append(body[3]);
        return key;
    }
    return body.left(2);
}

int CommunicationExecute::waitTicksFor(const QByteArray &frame)
{
    return bodyStartsWith(frame, "\xFF\xF2", 2) || bodyStartsWith(frame, "\xF2\x00", 2)
        ? LongWait : ShortWait;
}

QByteArray CommunicationExecute::makeAck(int seq)
{
    return frame::ackFor(quint8(seq & 0xFF));
}

void CommunicationExecute::onWrite(QByteArray data)
{
    if (link)
        link->write(data);
}

void CommunicationExecute::onWrite(QByteArray data, QByteArray check)
{
    if (!link)
        return;
    // The encoder's empty result, or a frame without a key, cannot be
    // matched against an acknowledgement.
    if (check.size() < frame::Overhead || data.isEmpty())
        return;
    const QByteArray key = commandKey(check);
    const int index = commandKeyQueue.indexOf(key);
    if (index >= 0) {
        frameQueue[index] = check;
        ackKeyQueue[index] = data;
    } else {
        frameQueue.append(check);
        ackKeyQueue.append(data);
        commandKeyQueue.append(key);
    }
    if (pending.isIdle())
        startNext();
}

void CommunicationExecute::startNext()
{
    if (frameQueue.isEmpty() || !link)
        return;
    const QByteArray head = frameQueue.takeFirst();
    const QByteArray key = ackKeyQueue.takeFirst();
    commandKeyQueue.removeFirst();
    if (!pending.set(head, key, waitTicksFor(head)))
        return;
    QByteArray out;
    pending.next(out);
    link->write(out);
    if (closeTicksLeft >= 0 && frameQueue.isEmpty())
        Close();
}

void CommunicationExecute::Exception_slot(int error)
{
    if (error == SerialPortLost) {
        Close();
        emit exception_signals(SerialPortLost);
    }
}

void CommunicationExecute::closeWhenSent()
{
    if (!link)
        return;
    if (pending.isIdle() && frameQueue.isEmpty()) {
        Close();
        return;
    }
    // One resend period: the ticks after which the frame would go again.
    closeTicksLeft = resendPeriodTicks(ShortWait);
    if (pending.isIdle())
        startNext();
}

void CommunicationExecute::closingTick()
{
    if (closeTicksLeft < 0)
        return;
    // The frame ahead is not sent again: once it would be, or once a resend
    // period is over, what waits goes out unacknowledged.
    if (--closeTicksLeft > 0 && !pending.isTimedOut())
        return;
    for (const QByteArray &frame : qAsConst(frameQueue))
        link->write(frame);
    Close();
}

void CommunicationExecute::Close()
{
    closeTicksLeft = -1;
    if (link) {
        link->close();
        if (readTimer)
            readTimer->stop();
        delete link;
        link = nullptr;
    }
    frameQueue.clear();
    ackKeyQueue.clear();
    commandKeyQueue.clear();
    pending.clear();
    parser.clear();
    // A new link may start its numbering with the same frame again.
    delivered.clear();
    K47M_DEBUG(lcLink) << "comm Close";
}

void CommunicationExecute::SerialError(QSerialPort::SerialPortError error)
{
    // Only a lost port ends the link, and only once. A hung-up port reports
    // endless read errors instead on Unix.
    if (!link)
        return;
    if (error != QSerialPort::ResourceError
        && !(error == QSerialPort::ReadError && link->isHungUp()))
        return;
    Close();
    emit exception_signals(SerialPortLost);
}

void CommunicationExecute::SocketError(QAbstractSocket::SocketError error)
{
    K47M_DEBUG(lcLink) << "socket error" << error;
    socketClosed();
}

// A socket the mixer closed or that failed ends the link at once, rather
// than at the next heartbeat's time-out.
void CommunicationExecute::socketClosed()
{
    if (!link)
        return;
    Close();
    emit exception_signals(SocketLost);
}

void CommunicationExecute::openLink(LinkType type, QIODevice *device, const QString &name)
{
    link = new DeviceLink;
    link->attach(type, device);
    link->name = name;
    readTimer->start(TickMs);
}

// Qt keeps a lock file per terminal name for the whole machine. A program
// that has just closed the port (a serial monitor, or a process whose
// pseudo-terminal of the same number is just gone) may still hold it for a
// moment; the port then reports a permission error, which a short wait ends.
// Every other error is final at once.
bool CommunicationExecute::openSerialPort(QSerialPort &serial)
{
    QElapsedTimer waited;
    waited.start();
    while (!serial.open(QIODevice::ReadWrite)) {
        if (serial.error() != QSerialPort::PermissionError || waited.elapsed() >= SerialRetryMs)
            return false;
        QThread::msleep(SerialRetryStepMs);
    }
    return true;
}

void CommunicationExecute::init(QString port)
{
    if (!readTimer)     // shut down
        return;
    if (link)
        Close();
    parser.clear();
    auto *serial = new QSerialPort;
    serial->setPortName(port);
    if (!openSerialPort(*serial)) {
        const QString reason = serial->errorString();
        delete serial;
        // Only the mixer's bridges come here. Without this line a port the
        // user may not open (not in the port's group) is passed over unseen.
        qCWarning(lcLink).noquote() << "mixer's serial port" << port << "not opened:" << reason;
        emit InitStatus(SerialOpenFailed, reason);
        return;
    }
    serial->setBaudRate(QSerialPort::Baud115200, QSerialPort::AllDirections);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    openLink(SerialLink, serial, port);
    connect(serial, &QSerialPort::errorOccurred, this, &CommunicationExecute::SerialError);
    emit InitStatus(SerialOpened, QString());
    K47M_DEBUG(lcLink) << "comm Init ";
}

void CommunicationExecute::init(QString ip, int port)
{
    if (!readTimer)
        return;
    if (link)
        Close();
    parser.clear();
    auto *socket = new QTcpSocket;
    socket->connectToHost(ip, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (socket->waitForConnected(ConnectTimeoutMs)) {
        openLink(TcpLink, socket, ip);
        connect(socket, &QTcpSocket::disconnected, this, &CommunicationExecute::socketClosed);
        connect(socket, &QTcpSocket::errorOccurred, this, &CommunicationExecute::SocketError);
        emit InitStatus(TcpConnected, QString());
    } else {
        const QString reason = socket->errorString();
        delete socket;
        emit InitStatus(TcpConnectFailed, reason);
    }
    K47M_DEBUG(lcLink) << "comm Init ";
}

void CommunicationExecute::timerReadData()
{
    if (!link)
        return;
    pending.tick();
    parseReceived(link->readAll());
    if (link)
        closingTick();
    if (link)
        resendCheck();
}

void CommunicationExecute::parseReceived(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    parser.append(bytes);
    ReceiveParser::Item item;
    while (link && parser.next(item)) {
        switch (item.kind) {
        case ReceiveParser::Ack:
            if (pending.match(item.bytes))
                startNext();
            break;
        case ReceiveParser::Frame:
            if (item.sequence != 0) {
                link->write(makeAck(item.sequence));
                if (!firstDelivery(item.sequence, item.bytes)) {
                    K47M_DEBUG(lcLink) << "frame" << item.sequence << "sent again, acknowledged only";
                    break;
                }
            }
            emit response(item.bytes);
            break;
        case ReceiveParser::Junk:
            K47M_DEBUG(lcLink) << "skipped" << item.count << "bytes outside any frame";
            break;
        case ReceiveParser::BadSum:
            K47M_DEBUG(lcLink) << "frame with a wrong sum dropped, length" << item.count;
            break;
        case ReceiveParser::BadLength:
            K47M_DEBUG(lcLink) << "frame header with impossible length" << item.count << "skipped";
            break;
        }
    }
}

bool CommunicationExecute::firstDelivery(int sequence, const QByteArray &body)
{
    for (int i = 0; i < delivered.size(); ++i) {
        if (delivered.at(i).sequence != sequence)
            continue;
        if (delivered.at(i).body == body)
            return false;
        // A new frame under a number used before: the number now stands for it.
        delivered.removeAt(i);
        break;
    }
    delivered.append({sequence, body});
    if (delivered.size() > ResendWindow)
        delivered.removeFirst();
    return true;
}

void CommunicationExecute::resendCheck()
{
    if (!pending.isTimedOut())
        return;
    QByteArray out;
    const int count = pending.next(out);
    if (count <= MaxSendings) {
        link->write(out);
        K47M_DEBUG(lcLink) << QStringLiteral("数据重发：") + QString::fromLatin1(out.toHex());
        return;
    }
    Close();
    pending.clear();
    emit exception_signals(NoAcknowledgement);
}

}
