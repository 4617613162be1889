/*
 * Checks the lookups in EffectProgram that say which parameters a program uses, in which slot a
 * parameter travels and what the presets are called. Three of the tests take their rows from a
 * _data function of the same name through QFETCH, while presetNames compares whole lists directly.
 * Processors are counted from 0 here, so FX4 is 3, whereas programs are counted from 1. The tests
 * share no state and pass plain numbers, including ones outside the valid ranges.
 */
#include "share/EffectProgram.h"
#include "support/TestMain.h"

#include <QStringList>
#include <QTest>

using namespace EffectProgram;

// The program groups and slots that the page, the reply decoder and the
// preset layouts share.
class TestEffectProgram : public QObject
{
    Q_OBJECT
private slots:
    void programKinds_data();
    void programKinds();
    void groupSlots_data();
    void groupSlots();
    void sendSlots_data();
    void sendSlots();
    void presetNames();
};

void TestEffectProgram::programKinds_data()
{
    QTest::addColumn<int>("program");
    QTest::addColumn<bool>("preset");
    QTest::addColumn<bool>("user");
    // Both sides of each border are tried: 16 is the last preset, 17 the first user memory, 36 the
    // last one, and 37 belongs to neither kind.
    for (int p : {-1, 0, 1, 16, 17, 36, 37, 255})
        QTest::newRow(qPrintable(QString::number(p))) << p << (p >= 1 && p <= 16) << (p >= 17 && p <= 36);
}

void TestEffectProgram::programKinds()
{
    QFETCH(int, program);
    QFETCH(bool, preset);
    QFETCH(bool, user);
    QCOMPARE(isPreset(program), preset);
    QCOMPARE(isUserMemory(program), user);
}

void TestEffectProgram::groupSlots_data()
{
    QTest::addColumn<int>("fx");
    QTest::addColumn<int>("program");
    QTest::addColumn<QList<int>>("params"); // slots 0-2, -1 unused
    const QList<int> reverb{RevColour, RevDecay, -1}, delay{EchoDelay, EchoRepeat, -1},
        modulation{Frequence, Depth, -1}, none{-1, -1, -1};
    const QList<int> fx4Reverb{PreDelay, RevDecay, Damp}, fx4Echo{PreDelay, EchoDelay, EchoRepeat};
    for (int fx = 0; fx < 3; ++fx) {
        for (int p = -1; p <= 17; ++p) {
            // Programs below 1 fall into the reverb group like program 1, while 17, past the
            // presets, has no parameters at all.
            const QList<int> want = p <= 8 ? reverb : p <= 12 ? delay : p <= 16 ? modulation : none;
            QTest::newRow(qPrintable(QStringLiteral("FX%1 %2").arg(fx + 1).arg(p))) << fx << p << want;
        }
    }
    for (int p = -1; p <= 17; ++p) {
        QList<int> want = none;
        // FX4 groups its programs differently and out of sequence: 10 is a reverb between echoes,
        // and 16 is an echo after the modulations.
        if (p <= 5 || p == 10)
            want = fx4Reverb;
        else if ((p >= 6 && p <= 9) || p == 16)
            want = fx4Echo;
        else if (p >= 11 && p <= 15)
            want = modulation;
        QTest::newRow(qPrintable(QStringLiteral("FX4 %1").arg(p))) << 3 << p << want;
    }
    QTest::newRow("no processor") << 4 << 1 << none;
    QTest::newRow("negative processor") << -1 << 1 << none;
}

void TestEffectProgram::groupSlots()
{
    QFETCH(int, fx);
    QFETCH(int, program);
    QFETCH(QList<int>, params);
    QList<int> got;
    for (int slot = 0; slot < SlotCount; ++slot)
        got << slotParam(fx, program, slot);
    QCOMPARE(got, params);
    QCOMPARE(slotParam(fx, program, -1), -1);
    QCOMPARE(slotParam(fx, program, 3), -1);
    // The unused mark -1 never equals an index n, so usesParam must be true for just the
    // parameters that hold a slot.
    for (int n = 0; n < ParamCount; ++n)
        QCOMPARE(usesParam(fx, program, n), params.contains(n));
}

void TestEffectProgram::sendSlots_data()
{
    QTest::addColumn<int>("fx");
    QTest::addColumn<QList<int>>("deviceSlots");
    QTest::newRow("FX1") << 0 << QList<int>{0, 1, 0, 1, 0, 1, 0, 2};
    QTest::newRow("FX3") << 2 << QList<int>{0, 1, 0, 1, 0, 1, 0, 2};
    // Only parameters 2 and 3 differ from the other processors. FX4's echo programs put Pre-Delay
    // in slot 0, which moves Echo-Delay to 1 and Echo-Repeat to 2.
    QTest::newRow("FX4") << 3 << QList<int>{0, 1, 1, 2, 0, 1, 0, 2};
}

void TestEffectProgram::sendSlots()
{
    QFETCH(int, fx);
    QFETCH(QList<int>, deviceSlots);
    QList<int> got;
    for (int n = 0; n < ParamCount; ++n)
        got << sendSlot(fx, n);
    QCOMPARE(got, deviceSlots);
    QCOMPARE(sendSlot(fx, -1), -1);
    QCOMPARE(sendSlot(fx, 8), -1);
}

void TestEffectProgram::presetNames()
{
    auto list = [](int fx) {
        QStringList out;
        // The qualified name is needed below, because inside this class plain presetNames means
        // the test method.
        for (int i = 0; i < PresetCount; ++i)
            out << QString::fromLatin1(EffectProgram::presetNames(fx)[i]);
        return out;
    };
    const QStringList fx123{"CHAMBER", "PLATE", "ROOM", "CATHEDRA", "SPRING", "GATED", "REVERSE",
                            "DELAY+REV", "BRIGHT DELAY", "WARM DELAY", "DARK DELAY", "PING PONG DELAY",
                            "CHORUS", "PHASE", "FLANGER", "TREMOL"};
    // The spelling is compared letter for letter, so these names must change together with the
    // table.
    QCOMPARE(list(0), fx123);
    QCOMPARE(list(2), fx123);
    QCOMPARE(list(3), QStringList({"HALL", "ROOM", "PLATE", "LATGLE STAGE", "SMALL STAGE", "VACAL ECHO",
                                   "KARAOKE ECHO", "DELAY", "SINGLE DELAY", "EARLY REF", "CHORUS", "PHASER",
                                   "FLANGER", "SYNPHONIC", "DOUBLER", "VOCAL ECHO2"}));
}

K47M_TEST_MAIN(TestEffectProgram)
#include "tst_effectprogram.moc"
