#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace communication {
class CommunicationExecute;
}

// Stands where the main window stands: reaches the link object only through
// queued signals connected by signature, and relays the link's answers into
// the test thread, where QSignalSpy can watch them safely.
class LinkHarness : public QObject
{
    Q_OBJECT
public:
    explicit LinkHarness(QObject *parent = nullptr);
    ~LinkHarness() override;

    communication::CommunicationExecute *link() const { return exec; }

    void openTcp(quint16 port) { emit Init(QStringLiteral("127.0.0.1"), int(port)); }
    void openSerial(const QString &path) { emit Init(path); }
    void send(const QByteArray &key, const QByteArray &frame) { emit CommunicationWrite(key, frame); }
    void sendRaw(const QByteArray &frame) { emit IoWrite(frame); }
    void close() { emit commclose(); }
    // Ends the link as the program does at exit; the destructor also does it.
    void shutdown();

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);
    void IoWrite(QByteArray frame);
    void Init(QString port);
    void Init(QString ip, int port);
    void commclose();

    void status(int status);
    void body(QByteArray body);
    void error(int error);

private:
    communication::CommunicationExecute *exec = nullptr;
};
