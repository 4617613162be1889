#pragma once

#include <QLineEdit>

// Line edit for a dotted IPv4 address. The text is kept in a display form in
// which each octet fills three cells and the dots stand at fixed places; the
// editor inserts the dots itself and keeps every octet at most 255.
class QLineEditIP : public QLineEdit
{
    Q_OBJECT

public:
    explicit QLineEditIP(QWidget *parent = nullptr);

    // Sets font, shrunk until the widest address fits the editor's width,
    // and widens the blanks around the dots to use the room that is left.
    // Fitted again whenever the editor is resized.
    void setFittingFont(QFont font);

    void setAddress(const QString &ip);
    // The displayed address without blanks.
    QString address() const;

    QString formatAddress(const QString &ip) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int nextEditPosition(int from) const;
    int previousEditPosition(int from) const;
    int cursorAfterInsertion(const QString &left, const QString &right,
                             const QString &inserted) const;

    void typeDigit(QChar digit);
    void appendDigit(QChar digit);
    void typeDot();
    void eraseSelection();
    void replaceSelection(const QString &with);
    void showBlankFree(const QString &text, int cursor);
    void fitToWidth();
    int blanksThatFit(int room);

    QString dotMargin;
    QFont requestedFont;
    bool fittingFontSet = false;
};
