#pragma once

#include <QString>
#include <QTest>

// One row of an output page's echo table: the echo (param, sub) that
// follows setting word wordIndex of the record to value, the text widget
// then shows and the graph point selected (-1 none).
struct EchoRow {
    int param;
    int sub;
    int wordIndex;
    int value;
    QString widget;
    QString shown;
    int selected;

    static void addColumns()
    {
        QTest::addColumn<int>("param");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("wordIndex");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("selected");
    }
    // The current row.
    static EchoRow fetch()
    {
        QFETCH(int, param);
        QFETCH(int, sub);
        QFETCH(int, wordIndex);
        QFETCH(int, value);
        QFETCH(QString, widget);
        QFETCH(QString, shown);
        QFETCH(int, selected);
        return {param, sub, wordIndex, value, widget, shown, selected};
    }
};
