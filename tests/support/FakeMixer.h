#pragma once

#include <QByteArray>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QString>

class QSocketNotifier;
class QTcpServer;
class QTcpSocket;
class QTimer;

// A stand-in for the mixer at the far end of the link. It speaks the frame
// format over TCP on 127.0.0.1 and over a pseudo-terminal that the program
// opens as a serial port, acknowledges numbered frames, answers the
// handshake and the state-dump request, and records what it received.
// Faults make it misbehave in the ways a real link does.
class FakeMixer : public QObject
{
    Q_OBJECT
public:
    enum Fault {
        NoFault = 0,
        Silence = 1 << 0,       // receives and records, never answers
        Refusal = 1 << 1,       // the port cannot be opened / connected
        WrongModel = 1 << 2,    // identifies as another mixer model
        DropAcks = 1 << 3,      // answers, but acknowledges nothing
        BadSums = 1 << 4,       // its frames carry a wrong sum
        SplitWrites = 1 << 5,   // every write arrives in two parts, SplitDelayMs apart
        HangUp = 1 << 6,        // hangs up on the next frame it receives
        // Over TCP: junk as fast as the link takes it, besides any answers,
        // while a client is connected.
        FloodZeros = 1 << 7,
        FloodRandom = 1 << 8,
    };
    Q_DECLARE_FLAGS(Faults, Fault)

    // The step at which a mixer stops answering while it goes on
    // acknowledging every frame: from the request of that step on it
    // answers nothing. DspReady is the recall's or the upload's: the DSP
    // restarts (F1 00 00) and is never ready.
    enum class Stall { None, Handshake, ModelReply, Acceptance, StateDump, DspReady };

    struct Received {
        int sequence = 0;
        QByteArray body;
    };

    static constexpr quint8 DefaultModelByte = 0x47;
    static constexpr int SplitDelayMs = 150;
    static constexpr int StateDumpSize = 2934;
    // A flood keeps about this much waiting in its own socket.
    static constexpr int FloodBacklog = 1024 * 1024;

    explicit FakeMixer(QObject *parent = nullptr);
    ~FakeMixer() override;

    // 127.0.0.1 on an ephemeral port.
    bool listenTcp();
    quint16 tcpPort() const { return port; }
    // A pseudo-terminal pair; the program opens serialPath().
    bool openPty();
    QString serialPath() const { return ptyPath; }

    void setFaults(Faults f);
    Faults faults() const { return active; }
    // Leaves the next n numbered frames unacknowledged.
    void dropNextAcks(int n) { acksToDrop = n; }
    void setModelByte(quint8 m) { model = m; }
    quint8 modelByte() const { return model; }
    void setStateDump(const QByteArray &dump) { stateDump = dump; }
    // Answer frames whose body starts with request with these bodies, in
    // place of the built-in answer.
    void setReply(const QByteArray &request, const QList<QByteArray> &bodies);
    // The built-in answer to request again.
    void clearReply(const QByteArray &request);
    void stallAt(Stall step);
    // Answers a preset recall (F3 01 n) and a preset upload (F2 00 image)
    // as the mixer does: its DSP restarts (F1 00 00) and is ready again
    // (F1 00 7F).
    void setRestartsDsp(bool on) { restartsDsp = on; }
    // Sends this state dump before it answers, or acknowledges, the first
    // frame it receives.
    void sendDumpFirst(const QByteArray &dump) { earlyDump = dump; }

    // Sending towards the program (faults BadSums and SplitWrites apply).
    void sendFrame(const QByteArray &body, int sequence = -1);
    void sendAck(int sequence);
    void sendRaw(const QByteArray &bytes);
    // The whole frame sendFrame would write, for tests that assemble streams.
    QByteArray frameFor(const QByteArray &body, int sequence) const;
    // Drops the connection (TCP client / both ends of the pseudo-terminal).
    void hangUp();

    bool hasClient() const;
    QList<Received> frames() const { return received; }
    QList<QByteArray> bodies() const;
    int countBody(const QByteArray &body) const;
    // Sequence numbers of the acknowledgements the program sent.
    QList<int> acks() const { return acksReceived; }
    QByteArray rawReceived() const { return raw; }
    // Bytes of junk a flood handed to its socket so far.
    qint64 floodedBytes() const { return flooded; }
    void clearRecord();

signals:
    void frameReceived(int sequence, QByteArray body);
    void ackReceived(int sequence);
    void clientConnected();

private slots:
    void onNewConnection();
    void onSocketData();
    void onPtyData();
    void onPtyWritable();
    void flushOut();
    void flood();

private:
    void consume(const QByteArray &bytes);
    void handleFrame(int sequence, const QByteArray &body);
    QList<QByteArray> answerFor(const QByteArray &body) const;
    void transmit(const QByteArray &bytes);
    void writeNow(const QByteArray &bytes);
    void closePty();
    int ownSequence();

    QTcpServer *server = nullptr;
    QTcpSocket *client = nullptr;
    quint16 port = 0;
    int ptyMaster = -1;
    int ptySlave = -1;
    QString ptyPath;
    QSocketNotifier *ptyReader = nullptr;
    QSocketNotifier *ptyWriter = nullptr;
    QByteArray ptyBacklog;

    Faults active = NoFault;
    int acksToDrop = 0;
    quint8 model = DefaultModelByte;
    QByteArray stateDump;
    QList<QPair<QByteArray, QList<QByteArray>>> replies;
    Stall stall = Stall::None;
    bool stalled = false;
    bool restartsDsp = false;
    QByteArray earlyDump;
    int sequenceCounter = 0;
    QRandomGenerator floodBytes{47};
    qint64 flooded = 0;

    struct Chunk {
        QByteArray bytes;
        int delayMs;
    };
    QList<Chunk> outQueue;
    QTimer *outTimer = nullptr;
    bool headDelayed = false;

    QByteArray inBuffer;
    QByteArray raw;
    QList<Received> received;
    QList<int> acksReceived;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FakeMixer::Faults)
