#pragma once

#include <QByteArray>
#include <QDialog>

// The dialog of the twelve nine-band graphic equalisers and their inserts on
// the mono inputs. The main window keeps one for its lifetime, opens it
// modally and feeds it the graphic-equaliser echoes.
class Tone : public QDialog
{
    Q_OBJECT
public:
    explicit Tone(QWidget *parent = nullptr);
    ~Tone() override;

    // The dialog gets no language change of its own; its owner calls this.
    void retranslate();

signals:
    void CommunicationWrite(QByteArray key, QByteArray frame);

private slots:
    void setSynchronized(int param, int channel, int sub);
    void setSynchronized(int param, int channel);

private:
    // Cleared until the first refresh.
    bool echoGuard = false;
};
