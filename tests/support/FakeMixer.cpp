/*
 * Plays the mixer's end of the link over a local TCP socket or a pseudo-terminal. Bytes from
 * either go to consume(), which cuts them into acknowledgements and frames; handleFrame() records
 * each frame, then acknowledges and answers it as the faults, the stall and the set replies allow.
 * Answers pass through one queue, from transmit() by way of flushOut() to writeNow(), so split and
 * delayed pieces keep their order, while flood bytes bypass it. The class needs a running event
 * loop for its notifiers, sockets and timer.
 */
#include "support/FakeMixer.h"

#include "share/DeviceFrame.h"

#include <QHostAddress>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {
bool startsWith(const QByteArray &bytes, const QByteArray &prefix)
{
    return bytes.size() >= prefix.size() && bytes.left(prefix.size()) == prefix;
}

bool isRecall(const QByteArray &body)
{
    return body.size() == 3 && startsWith(body, QByteArray::fromHex("F301"));
}

bool isUpload(const QByteArray &body)
{
    return body.size() > 2 && startsWith(body, QByteArray::fromHex("F200"));
}

// Whether body asks for what the mixer stalls at.
bool asksFor(FakeMixer::Stall step, const QByteArray &body)
{
    switch (step) {
    case FakeMixer::Stall::Handshake:
        return body == QByteArray::fromHex("FFF7");
    case FakeMixer::Stall::ModelReply:
        return startsWith(body, QByteArray::fromHex("F70C"));
    case FakeMixer::Stall::Acceptance:
        return body == QByteArray::fromHex("F07F");
    case FakeMixer::Stall::StateDump:
        return body == QByteArray::fromHex("FFF200");
    case FakeMixer::Stall::DspReady:
        return isRecall(body) || isUpload(body);
    case FakeMixer::Stall::None:
        break;
    }
    return false;
}
}

FakeMixer::FakeMixer(QObject *parent)
    : QObject(parent)
    , stateDump(StateDumpSize, char(0))
{
    outTimer = new QTimer(this);
    outTimer->setSingleShot(true);
    connect(outTimer, &QTimer::timeout, this, &FakeMixer::flushOut);
}

FakeMixer::~FakeMixer()
{
    closePty();
}

bool FakeMixer::listenTcp()
{
    if (!server) {
        server = new QTcpServer(this);
        connect(server, &QTcpServer::newConnection, this, &FakeMixer::onNewConnection);
    }
    if (!server->isListening() && !server->listen(QHostAddress::LocalHost, 0))
        return false;
    // Port 0 above lets the system choose a free port, so the number is known only now and may
    // differ when listening starts again after a refusal.
    port = server->serverPort();
    return true;
}

bool FakeMixer::openPty()
{
    closePty();
    termios raw;
    std::memset(&raw, 0, sizeof raw);
    cfmakeraw(&raw);
    char name[128] = {};
    if (::openpty(&ptyMaster, &ptySlave, name, &raw, nullptr) != 0)
        return false;
    // The slave end stays open here too, so the master never reads EIO
    // while the program has the port closed.
    ::fcntl(ptyMaster, F_SETFL, ::fcntl(ptyMaster, F_GETFL) | O_NONBLOCK);
    ptyPath = QString::fromLocal8Bit(name);
    ptyReader = new QSocketNotifier(ptyMaster, QSocketNotifier::Read, this);
    connect(ptyReader, &QSocketNotifier::activated, this, &FakeMixer::onPtyData);
    ptyWriter = new QSocketNotifier(ptyMaster, QSocketNotifier::Write, this);
    // A terminal with room is writable nearly all the time, so this notifier is on only while
    // ptyBacklog holds something.
    ptyWriter->setEnabled(false);
    connect(ptyWriter, &QSocketNotifier::activated, this, &FakeMixer::onPtyWritable);
    return true;
}

void FakeMixer::closePty()
{
    // May run inside the reader's own activation.
    for (QSocketNotifier *n : {ptyReader, ptyWriter}) {
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    }
    ptyReader = ptyWriter = nullptr;
    if (ptyMaster >= 0)
        ::close(ptyMaster);
    if (ptySlave >= 0)
        ::close(ptySlave);
    // -1 marks the terminal as gone; hasClient(), writeNow() and the read loop in onPtyData() test
    // for it.
    ptyMaster = ptySlave = -1;
    ptyBacklog.clear();
}

void FakeMixer::setFaults(Faults f)
{
    active = f;
    if (active & Refusal) {
        // Nothing listens on the port any more and the terminal is gone.
        if (server)
            server->close();
        if (client)
            client->abort();
        closePty();
    }
    flood();
}

void FakeMixer::stallAt(Stall step)
{
    stall = step;
    // Arms the stall afresh: answers resume until the next request that asksFor() matches, and
    // with Stall::None they go on. Requests left unanswered meanwhile are not answered later.
    stalled = false;
}

void FakeMixer::setReply(const QByteArray &request, const QList<QByteArray> &bodies)
{
    // An existing entry keeps its place, which counts because answerFor() takes the first prefix
    // that fits: with F7 set before F70C, the body F70C02 gets the reply of F7.
    for (auto &entry : replies) {
        if (entry.first == request) {
            entry.second = bodies;
            return;
        }
    }
    replies.append({request, bodies});
}

void FakeMixer::clearReply(const QByteArray &request)
{
    replies.erase(std::remove_if(replies.begin(), replies.end(),
                                 [&request](const auto &entry) { return entry.first == request; }),
                  replies.end());
}

bool FakeMixer::hasClient() const
{
    return (client && client->state() == QAbstractSocket::ConnectedState) || ptyMaster >= 0;
}

void FakeMixer::onNewConnection()
{
    while (QTcpSocket *next = server->nextPendingConnection()) {
        if (client) {
            // Cut off first, so that abort() does not run the disconnected handler below for a
            // socket that is being replaced.
            client->disconnect(this);
            client->abort();
            client->deleteLater();
        }
        client = next;
        // Half a frame from the old connection would otherwise be joined to the first bytes of the
        // new one.
        inBuffer.clear();
        connect(client, &QTcpSocket::readyRead, this, &FakeMixer::onSocketData);
        connect(client, &QTcpSocket::bytesWritten, this, &FakeMixer::flood);
        connect(client, &QTcpSocket::disconnected, this, [this, next] {
            if (client == next)
                client = nullptr;
            next->deleteLater();
        });
        emit clientConnected();
    }
    flood();
}

// Tops the socket's own buffer up whenever some of it went out, so the link
// always has more waiting and this process holds only FloodBacklog.
void FakeMixer::flood()
{
    if (!(active & (FloodZeros | FloodRandom)) || !client || client->state() != QAbstractSocket::ConnectedState)
        return;
    constexpr int Chunk = 256 * 1024;
    while (client->bytesToWrite() < FloodBacklog) {
        QByteArray junk(Chunk, '\0');
        if (active & FloodRandom)
            floodBytes.fillRange(reinterpret_cast<quint32 *>(junk.data()), Chunk / 4);
        flooded += client->write(junk);
    }
}

void FakeMixer::onSocketData()
{
    if (client)
        consume(client->readAll());
}

void FakeMixer::onPtyData()
{
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(ptyMaster, chunk, sizeof chunk);
        if (n > 0) {
            consume(QByteArray(chunk, int(n)));
            // A frame just handled may have made hangUp() close the terminal, and the descriptor
            // is then -1.
            if (ptyMaster < 0)
                return;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The master is non-blocking, so an empty terminal ends the loop here instead of holding
        // up the event loop.
        return;
    }
}

void FakeMixer::onPtyWritable()
{
    while (!ptyBacklog.isEmpty()) {
        // May take only part of the backlog; the rest stays at the front, and the notifier calls
        // again once there is room.
        const ssize_t n = ::write(ptyMaster, ptyBacklog.constData(), size_t(ptyBacklog.size()));
        if (n <= 0)
            return;
        ptyBacklog.remove(0, int(n));
    }
    ptyWriter->setEnabled(false);
}

// The program's own output is well formed; anything unexpected is skipped
// byte by byte and stays visible in rawReceived().
void FakeMixer::consume(const QByteArray &bytes)
{
    raw.append(bytes);
    inBuffer.append(bytes);
    const QByteArray marker = frame::ackMarker();
    const QByteArray header = frame::syncHeader();
    for (;;) {
        if (inBuffer.isEmpty())
            return;
        // The second test holds while the buffer is still only the beginning of a marker; the loop
        // then waits for more instead of dropping the bytes.
        if (startsWith(inBuffer, marker) || startsWith(marker, inBuffer)) {
            if (inBuffer.size() < frame::AckSize)
                return;
            const int sequence = quint8(inBuffer[3]);
            inBuffer.remove(0, frame::AckSize);
            acksReceived.append(sequence);
            emit ackReceived(sequence);
            continue;
        }
        if (startsWith(inBuffer, header) || startsWith(header, inBuffer)) {
            if (inBuffer.size() < frame::HeaderSize)
                return;
            // High byte first, and the count includes the sum byte after the body: 00 04 means a
            // body of three bytes, such as F70C02, and one byte more.
            const int length = (quint8(inBuffer[7]) << 8) | quint8(inBuffer[8]);
            if (length < 1) {
                inBuffer.remove(0, 1);
                continue;
            }
            if (inBuffer.size() < frame::HeaderSize + length)
                return;
            const int sequence = quint8(inBuffer[6]);
            const QByteArray body = inBuffer.mid(frame::HeaderSize, length - 1);
            inBuffer.remove(0, frame::HeaderSize + length);
            handleFrame(sequence, body);
            if (!hasClient())
                return;
            continue;
        }
        inBuffer.remove(0, 1);
    }
}

void FakeMixer::handleFrame(int sequence, const QByteArray &body)
{
    received.append({sequence, body});
    emit frameReceived(sequence, body);
    if (active & HangUp) {
        hangUp();
        return;
    }
    if (active & Silence)
        return;
    if (!earlyDump.isEmpty()) {
        sendFrame(QByteArray::fromHex("F200") + earlyDump);
        earlyDump.clear();
    }
    // Sequence 0 gets no acknowledgement and uses up no dropped one. With acksToDrop at 2, the
    // first two numbered frames go without and the third may be acknowledged.
    if (sequence != 0) {
        if (acksToDrop > 0)
            --acksToDrop;
        else if (!(active & DropAcks))
            sendAck(sequence);
    }
    // The request that hits the stall has already had its acknowledgement; from here on no request
    // is answered until stallAt() is called again.
    if (!stalled && asksFor(stall, body)) {
        stalled = true;
        // Only the first of the two messages answerFor() gives for a DSP restart goes out, so the
        // program sees it begin but not end.
        if (stall == Stall::DspReady)
            sendFrame(QByteArray::fromHex("F10000"));
    }
    if (stalled)
        return;
    const QList<QByteArray> answers = answerFor(body);
    for (const QByteArray &answer : answers)
        sendFrame(answer);
}

// The mixer's side of the handshake and of the state-dump request.
QList<QByteArray> FakeMixer::answerFor(const QByteArray &body) const
{
    // Set replies come before the built-in ones, and an empty list makes the mixer give no answer
    // to that request.
    for (const auto &entry : replies) {
        if (startsWith(body, entry.first))
            return entry.second;
    }
    if (body == QByteArray::fromHex("FFF7"))
        return {QByteArray::fromHex("FFF7")};
    if (startsWith(body, QByteArray::fromHex("F70C"))) {
        QByteArray id = QByteArray::fromHex("F70F");
        // The cast wraps, so a model of 255 turns into 0 and still differs from the real one.
        id.append(char(active & WrongModel ? quint8(model + 1) : model));
        return {id};
    }
    if (body == QByteArray::fromHex("F07F"))
        return {QByteArray::fromHex("F1F07F")};
    if (body == QByteArray::fromHex("FFF200"))
        return {QByteArray::fromHex("F200") + stateDump};
    if (restartsDsp && (isRecall(body) || isUpload(body)))
        return {QByteArray::fromHex("F10000"), QByteArray::fromHex("F1007F")};
    return {};
}

int FakeMixer::ownSequence()
{
    // Runs from 1 to 250 and round again: 249 gives 250, and 250 gives 1, so 0 is left out.
    sequenceCounter = sequenceCounter % 250 + 1;
    return sequenceCounter;
}

QByteArray FakeMixer::frameFor(const QByteArray &body, int sequence) const
{
    QByteArray out = frame::wrap(quint8(sequence), body);
    // Adding one with wrap-around, FF to 00, makes the last byte wrong whatever it was.
    if (active & BadSums)
        out[out.size() - 1] = char(quint8(out[out.size() - 1]) + 1);
    return out;
}

void FakeMixer::sendFrame(const QByteArray &body, int sequence)
{
    transmit(frameFor(body, sequence < 0 ? ownSequence() : sequence));
}

void FakeMixer::sendAck(int sequence)
{
    transmit(frame::ackFor(quint8(sequence)));
}

void FakeMixer::sendRaw(const QByteArray &bytes)
{
    transmit(bytes);
}

void FakeMixer::transmit(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    if ((active & SplitWrites) && bytes.size() > 1) {
        // Seven bytes become three at once and four after SplitDelayMs.
        const int half = bytes.size() / 2;
        outQueue.append({bytes.left(half), 0});
        outQueue.append({bytes.mid(half), SplitDelayMs});
    } else {
        outQueue.append({bytes, 0});
    }
    // While the timer runs, the head of the queue is waiting out its delay; flushing now would
    // send it early.
    if (!outTimer->isActive())
        flushOut();
}

// Chunks leave in order; a delayed chunk holds up everything behind it.
void FakeMixer::flushOut()
{
    while (!outQueue.isEmpty()) {
        // A delayed chunk is met twice: the first time starts the timer, the second, on timeout,
        // finds headDelayed set and sends it.
        if (outQueue.first().delayMs > 0 && !headDelayed) {
            headDelayed = true;
            outTimer->start(outQueue.first().delayMs);
            return;
        }
        headDelayed = false;
        writeNow(outQueue.takeFirst().bytes);
    }
}

void FakeMixer::writeNow(const QByteArray &bytes)
{
    if (client && client->state() == QAbstractSocket::ConnectedState) {
        client->write(bytes);
        // Pushes the bytes out now, so the two halves of a split write do not gather in the
        // socket's buffer.
        client->flush();
    }
    if (ptyMaster >= 0) {
        ptyBacklog.append(bytes);
        onPtyWritable();
        if (!ptyBacklog.isEmpty())
            ptyWriter->setEnabled(true);
    }
}

void FakeMixer::hangUp()
{
    // Pieces still queued would otherwise reach the next client.
    outQueue.clear();
    outTimer->stop();
    headDelayed = false;
    if (client) {
        client->disconnect(this);
        client->abort();
        client->deleteLater();
        client = nullptr;
    }
    closePty();
}

QList<QByteArray> FakeMixer::bodies() const
{
    QList<QByteArray> out;
    for (const Received &r : received)
        out.append(r.body);
    return out;
}

int FakeMixer::countBody(const QByteArray &body) const
{
    int n = 0;
    for (const Received &r : received)
        n += r.body == body ? 1 : 0;
    return n;
}

void FakeMixer::clearRecord()
{
    // inBuffer is left alone, so a frame that is half in still completes and is recorded after the
    // clearing.
    raw.clear();
    received.clear();
    acksReceived.clear();
}
