#pragma once

#include <QDoubleSpinBox>

// Q-value spin box: deaf to the wheel, and every step counts as a finished
// edit so pages send at once.
class MDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit MDoubleSpinBox(QWidget *parent = nullptr);

    // Whether the last key pressed was Return or Enter.
    bool enterPressed() const;

    void stepBy(int steps) override;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_enterPressed = false;
};
