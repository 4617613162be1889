#pragma once

#include <QAbstractSlider>
#include <QComboBox>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>

class QWidget;

// Golden lines and checks shared by the group and aux output form tests:
// the style sheets as the forms have them, keyed for the form dump, the
// seven dump lines of one band column, and what the forms do alike.
namespace outputformgolden {

QMap<QString, QString> sheetKeys();

// Band n's frame, column layout and number label numbers.
struct BandNumbers
{
    int frame, layout, label;
};
extern const BandNumbers bandNumbers[15];

// Band n's seven objects from creation index first on.
QStringList bandLines(int first, int band, int frame, int layout, int label);

// Both cut boxes list the filter types at the first, the band numbers run
// 1..15 and the band edits are empty.
void checkFirstState(QWidget *root);

// The handle images the sheets name: columns path, size.
void handleImageRows();
void checkHandleImage();

// A slot the form connects by name, on a fresh Probe (a page whose calls
// list what reached it): columns widget, value, call. Building reaches no
// slot; setting the widget's value reaches its slot alone.
void slotColumns();
template <class Ui, class Probe>
void checkSlotByName()
{
    QFETCH(QString, widget);
    QFETCH(int, value);
    QFETCH(QString, call);
    Probe page;
    Ui ui;
    ui.setupUi(&page);
    QCOMPARE(page.calls, QStringList());
    QObject *target = page.template findChild<QObject *>(widget);
    QVERIFY(target);
    if (auto *box = qobject_cast<QComboBox *>(target))
        box->setCurrentIndex(value);
    else
        qobject_cast<QAbstractSlider *>(target)->setValue(value);
    QCOMPARE(page.calls, QStringList{call});
}

} // namespace outputformgolden
