#pragma once

#include <QWidget>

class NewVumeter1;
class NewVumeter2;
class Ui_TitelAllLevel;

// Strip of the 43 channel meters across the top of the main window; meter k
// shows channel k, and a press on it asks for that channel's page.
class TitelAllLevel : public QWidget
{
    Q_OBJECT
public:
    explicit TitelAllLevel(QWidget *parent = nullptr);
    ~TitelAllLevel() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Meter k as its class, or null when meter k is of the other class.
    NewVumeter1 *meter(int k) const;
    NewVumeter2 *stereoMeter(int k) const;

signals:
    void enterInterface(int channel);

private slots:
    void setLevelValue();

private:
    // The window connects the meter slot by member function, and
    // its test access checks that connection.
    friend class MainWindow;
    friend class TestMainWindow;

    Ui_TitelAllLevel *ui;
};
