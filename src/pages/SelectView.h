#pragma once

#include <QByteArray>
#include <QWidget>

class Ui_SelectView;

// The channel overview page: one strip per channel, the start page of the
// main window. Its controls send their commands through CommunicationWrite;
// the main window feeds it echoes, meters and whole reloads from the model.
class SelectView : public QWidget
{
    Q_OBJECT
public:
    explicit SelectView(QWidget *parent = nullptr);
    ~SelectView() override;

    // Every strip from the model, sending nothing.
    void refreshAll();
    // Which of the ten buses are mixed to the main output.
    void updateMixMarks();
    // The main output's master level 0-127 on the three stacked bars.
    void setLevelBarL(int level);
    void setLevelBarR(int level);

signals:
    void enterInterface(int channel);
    void CommunicationWrite(QByteArray key, QByteArray frame);

public slots:
    void UpdateVumeter();
    void setSynchronized(int param, int channel, int sub = 0);

private:
    Ui_SelectView *ui;
    // Cleared until the first refreshAll.
    bool echoGuard = false;
};
