/*
 * Checks the store that turns one message body into changes of the global MixerModel and an
 * EchoOutcome saying what to announce or refresh. Each test fills the model with recognisable
 * numbers, takes a snapshot, stores one body, takes another snapshot and compares the complete
 * list of differences, so a stray write fails as surely as a missing one. One table of good bodies
 * serves three tests: stored as they are, cut short, and received while disconnected. Further
 * tables hold bodies to be ignored, channel copies, equaliser resets and refused effect blocks. No
 * window or link is needed.
 */
#include "share/EchoStore.h"
#include "share/MixerModel.h"
#include "support/TestMain.h"

#include <QMap>
#include <QTest>

using namespace MixerModel;

Q_DECLARE_METATYPE(EchoOutcome::Refresh)

namespace {
// Every word starts far outside the byte range, so each store shows up.
int baseline(int kind, int index, int word) { return 1000 + kind * 10000 + index * 100 + word; }

// Chosen per row and carried through the data table as an int. The effect setups matter because
// the running program decides which word a parameter echo is stored in.
enum Setup {
    Plain,
    Sub3AndAux1Linked,  // SUB3 and AUX1 linked with ratio 0.5, main fader 200
    Fx1Delay,           // FX1 running program 9 (delay group)
    Fx1Reverb,          // FX1 running program 3 (reverb group)
    Fx1NoGroup,         // FX1 running program 17
    Fx4Reverb,          // FX4 running program 1
    Fx4Modulation,      // FX4 running program 12
};

// Word numbers in the tables are positions in the int array that recordWords() gives for a record.
// The baseline names its place: word 2 of input 3 holds 1302, and word 5 of output 10 holds 22005.
void fillModel(int setup)
{
    // Also puts the link flags and ratios back, which the loops below do not fill; otherwise the
    // links of one row would carry over into the next.
    clear();
    for (int i = 0; i < InputCount; ++i)
        for (int w = 0; w < recordWordCount<InputChannelRecord>(); ++w)
            recordWords(input[i])[w] = baseline(0, i, w);
    for (int i = 0; i < FxCount; ++i)
        for (int w = 0; w < recordWordCount<FxChannelRecord>(); ++w)
            recordWords(fx[i])[w] = baseline(1, i, w);
    for (int i = 0; i < OutputCount; ++i)
        for (int w = 0; w < recordWordCount<OutputChannelRecord>(); ++w)
            recordWords(output[i])[w] = baseline(2, i, w);
    // Band 8 of equaliser 11 holds 918. Values above 255 cannot come from the single byte that an
    // echo carries, so any store shows up as a change.
    for (int g = 0; g < GeqCount; ++g) {
        geqInsert[g] = 900 + g;
        for (int b = 0; b < GeqBands; ++b)
            geqGain[g][b] = 800 + g * 10 + b;
    }
    currentPreset = 701;
    playDevice = 702;
    recordDevice = 703;
    footSwitch1 = 704;
    footSwitch2 = 705;
    mp3PlayMode = 706;
    selectedChannel = 5;
    switch (setup) {
    case Sub3AndAux1Linked:
        outputLinked[2] = outputLinked[8] = SwitchOn;
        outputLinkRatio[2] = outputLinkRatio[8] = 0.5f;
        // Linked faders are computed from the main fader: 200 * 0.5 gives 100. Left at its
        // baseline of 22005, the main fader would give results no fader can have.
        output[10].fader = 200;
        break;
    case Fx1Delay: fx[0].effectType = 9; break;
    case Fx1Reverb: fx[0].effectType = 3; break;
    case Fx1NoGroup: fx[0].effectType = 17; break;
    case Fx4Reverb: fx[3].effectType = 1; break;
    case Fx4Modulation: fx[3].effectType = 12; break;
    }
}

// Every number of the model by name.
QMap<QString, int> snapshot()
{
    QMap<QString, int> m;
    for (int i = 0; i < InputCount; ++i)
        for (int w = 0; w < recordWordCount<InputChannelRecord>(); ++w)
            m.insert(QStringLiteral("in%1.%2").arg(i).arg(w), recordWords(input[i])[w]);
    for (int i = 0; i < FxCount; ++i)
        for (int w = 0; w < recordWordCount<FxChannelRecord>(); ++w)
            m.insert(QStringLiteral("fx%1.%2").arg(i).arg(w), recordWords(fx[i])[w]);
    for (int i = 0; i < OutputCount; ++i)
        for (int w = 0; w < recordWordCount<OutputChannelRecord>(); ++w)
            m.insert(QStringLiteral("out%1.%2").arg(i).arg(w), recordWords(output[i])[w]);
    for (int g = 0; g < GeqCount; ++g) {
        m.insert(QStringLiteral("geqInsert%1").arg(g), geqInsert[g]);
        for (int b = 0; b < GeqBands; ++b)
            m.insert(QStringLiteral("geq%1.%2").arg(g).arg(b), geqGain[g][b]);
    }
    for (int i = 0; i < LinkableOutputs; ++i) {
        m.insert(QStringLiteral("linked%1").arg(i), outputLinked[i]);
        // Ratios become whole thousandths, 0.5 becoming 500, so they fit the int map and compare
        // exactly.
        m.insert(QStringLiteral("ratio%1").arg(i), qRound(outputLinkRatio[i] * 1000));
    }
    m.insert(QStringLiteral("currentPreset"), currentPreset);
    m.insert(QStringLiteral("playDevice"), playDevice);
    m.insert(QStringLiteral("recordDevice"), recordDevice);
    m.insert(QStringLiteral("footSwitch1"), footSwitch1);
    m.insert(QStringLiteral("footSwitch2"), footSwitch2);
    m.insert(QStringLiteral("mp3PlayMode"), mp3PlayMode);
    m.insert(QStringLiteral("selectedChannel"), selectedChannel);
    return m;
}

// "name=value" of every number that moved.
QStringList changes(const QMap<QString, int> &before, const QMap<QString, int> &after)
{
    QStringList out;
    // Both maps have the same keys because the loops of snapshot() have fixed bounds, so walking
    // one of them finds every difference.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (before.value(it.key()) != it.value())
            out << QStringLiteral("%1=%2").arg(it.key()).arg(it.value());
    }
    // The order of the map is not the order of the finished texts: key "in5.4" comes before
    // "in5.40", but "in5.4=" sorts after "in5.40=", since '=' is greater than '0'. The expected
    // lists go through sorted() to match.
    out.sort();
    return out;
}

// Kept in the order the store produced them, not sorted, so the tables also fix the order of
// announcements.
QStringList announcements(const EchoOutcome &o)
{
    QStringList out;
    for (const EchoAnnouncement &a : o.announcements)
        out << QStringLiteral("%1/%2/%3").arg(a.param).arg(a.channel).arg(a.sub);
    return out;
}

// Spaces in the text are skipped by fromHex(); the tables use them to set the value bytes apart
// from the head.
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

QStringList sorted(QStringList l)
{
    l.sort();
    return l;
}

// Appends a rising run, so every position has its own value and a shifted or swapped store is
// noticed.
QByteArray withBytes(QByteArray head, int count, int first)
{
    for (int i = 0; i < count; ++i)
        head.append(char(first + i));
    return head;
}
}

class TestEchoStore : public QObject
{
    Q_OBJECT
private slots:
    void store_data();
    void store();
    // Qt Test finds a table by the test's name plus _data, so sharing store_data() needs this
    // wrapper.
    void shortBodiesStoreNothing_data() { store_data(); }
    void shortBodiesStoreNothing();
    void nothingWhileDisconnected_data() { store_data(); }
    void nothingWhileDisconnected();
    void ignoredBodies_data();
    void ignoredBodies();
    void faderBlock();
    void channelCopy_data();
    void channelCopy();
    void eqReset_data();
    void eqReset();
    void effectBlockRestoresEvenWhenRefused_data();
    void effectBlockRestoresEvenWhenRefused();
};

void TestEchoStore::store_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("setup");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<QStringList>("announced");
    QTest::addColumn<uint>("refresh");

    // Sorts the expected changes but leaves the announcements in the written order. A row without
    // the last two arguments uses the plain model and expects no refresh.
    auto row = [](const char *name, const char *body, QStringList changed, QStringList announced,
                  int setup = Plain, uint refresh = EchoOutcome::NoRefresh) {
        QTest::newRow(name) << hex(body) << setup << sorted(changed) << announced << refresh;
    };

    // Faders, switches, filters of the three record kinds.
    row("fader input", "0105c8", {"in5.4=200"}, {"1/5/0"});
    // Channels 0 to 27 are inputs, 28 to 31 effects, 32 to 42 outputs: 1d is 29, so fx1. The same
    // parameter has another word in each kind, here 4 for inputs, 2 for effects and 5 for outputs.
    row("fader effect", "011d10", {"fx1.2=16"}, {"1/29/0"});
    row("fader output", "012aff", {"out10.5=255"}, {"1/42/0"});
    // An input echo also brings linked outputs into line with the main fader: output 2 and output
    // 8 become 200 * 0.5 = 100, although the echo concerns channel 5 only. They are not announced.
    row("fader input, SUB3 and AUX1 follow", "0105c8", {"in5.4=200", "out2.5=100", "out8.5=100"},
        {"1/5/0"}, Sub3AndAux1Linked);
    row("fader main, links follow", "012a64", {"out10.5=100", "out2.5=50", "out8.5=50"}, {"1/42/0"},
        Sub3AndAux1Linked);
    row("mute input", "02007f", {"in0.0=127"}, {"2/0/0"});
    row("mute effect", "021f00", {"fx3.0=0"}, {"2/31/0"});
    row("mute output", "02207f", {"out0.0=127"}, {"2/32/0"});
    row("pfl input", "031b7f", {"in27.1=127"}, {"3/27/0"});
    row("pfl effect", "031c7f", {"fx0.1=127"}, {"3/28/0"});
    row("pfl output", "03297f", {"out9.1=127"}, {"3/41/0"});
    // Frequencies are two bytes, high byte first: 0a 0b is 10 * 256 + 11 = 2571.
    row("hpf freq input", "04000a0b", {"in0.5=2571"}, {"4/0/0"});
    row("hpf freq effect", "041d0b27", {"fx1.3=2855"}, {"4/29/0"});
    row("hpf freq output", "04210014", {"out1.6=20"}, {"4/33/0"});
    row("lpf freq input", "05170102", {"in23.6=258"}, {"5/23/0"});
    row("lpf freq effect", "051e0100", {"fx2.4=256"}, {"5/30/0"});
    row("lpf freq output", "052a0b27", {"out10.7=2855"}, {"5/42/0"});
    row("hpf type", "060103", {"in1.7=3"}, {"6/1/0"});
    row("hpf type effect", "061c04", {"fx0.5=4"}, {"6/28/0"});
    row("hpf type output", "062205", {"out2.8=5"}, {"6/34/0"});
    row("lpf type", "070206", {"in2.8=6"}, {"7/2/0"});
    row("lpf type effect", "071f02", {"fx3.6=2"}, {"7/31/0"});
    row("lpf type output", "072300", {"out3.9=0"}, {"7/35/0"});
    row("eq switch input", "080301", {"in3.9=1"}, {"8/3/0"});
    row("eq switch effect", "081d01", {"fx1.7=1"}, {"8/29/0"});
    row("eq switch output", "082a00", {"out10.10=0"}, {"8/42/0"});

    // Equaliser bands: gain, Q, frequency of one band.
    row("eq band input", "090302 8c0a 0400", {"in3.12=140", "in3.17=10", "in3.22=1024"}, {"9/3/2"});
    // An input band lies at words 10, 15 and 20 plus the band number: band 4 puts gain 78 (120) in
    // word 14, Q 06 in word 19 and frequency 0010 (16) in word 24.
    row("eq band input 4", "091b04 7806 0010", {"in27.14=120", "in27.19=6", "in27.24=16"}, {"9/27/4"});
    row("eq band effect", "091e00 6e14 0200", {"fx2.8=110", "fx2.13=20", "fx2.18=512"}, {"9/30/0"});
    // Outputs have 15 bands, so the three runs start at 11, 26 and 41; band 14 lands on words 25,
    // 40 and 55.
    row("eq band output 14", "09200e 8203 0b27", {"out0.25=130", "out0.40=3", "out0.55=2855"},
        {"9/32/14"});

    // Dynamics.
    row("comp switch input", "0a097f", {"in9.39=127"}, {"10/9/0"});
    row("comp switch output", "0a277f", {"out7.63=127"}, {"10/39/0"});
    // In the rows marked "signal only" the body is valid but stores nothing for this kind of
    // channel. It is still announced, which sets it apart from the bodies in ignoredBodies_data().
    row("comp switch effect: signal only", "0a1c7f", {}, {"10/28/0"});
    row("comp values input", "0b02 320a0514",
        {"in2.35=50", "in2.36=10", "in2.37=5", "in2.38=20"}, {"11/2/0"});
    row("comp values output", "0b2a 01020304",
        {"out10.59=1", "out10.60=2", "out10.61=3", "out10.62=4"}, {"11/42/0"});
    row("comp values effect: signal only", "0b1d 01020304", {}, {"11/29/0"});
    row("gate switch input", "0c0b7f", {"in11.34=127"}, {"12/11/0"});
    row("gate switch output: signal only", "0c207f", {}, {"12/32/0"});
    row("gate values input", "0d0c 05060708",
        {"in12.30=5", "in12.31=6", "in12.32=7", "in12.33=8"}, {"13/12/0"});
    row("gate values effect: signal only", "0d1d 05060708", {}, {"13/29/0"});

    // Delay: inputs ignore byte 2, outputs take it as the side.
    row("delay input", "0e040733", {"in4.40=51"}, {"14/4/7"});
    // Byte 2 picks the side for an output: 0 is word 57 and 1 is word 58. The input row above has
    // 07 there and still stores in word 40, passing the 7 on as the sub number.
    row("delay main right", "0e2a0120", {"out10.58=32"}, {"14/42/1"});
    row("delay group left", "0e200010", {"out0.57=16"}, {"14/32/0"});
    row("delay effect: signal only", "0e1c0010", {}, {"14/28/0"});

    // Band shapes: only the two shape words.
    row("shelf input low", "0f05007f", {"in5.25=127"}, {"15/5/0"});
    row("shelf input high", "0f050100", {"in5.26=0"}, {"15/5/1"});
    row("shelf effect high", "0f1f017f", {"fx3.24=127"}, {"15/31/1"});
    row("shelf output: signal only", "0f20007f", {}, {"15/32/0"});

    row("pan input", "101a64", {"in26.42=100"}, {"16/26/0"});
    row("balance main", "102ac8", {"out10.3=200"}, {"16/42/0"});
    row("balance group", "102100", {"out1.3=0"}, {"16/33/0"});
    row("pan effect: signal only", "101c64", {}, {"16/28/0"});

    // Sends and routing.
    row("fx send input bus 3", "110003be", {"in0.46=190"}, {"17/0/3"});
    row("fx send output: signal only", "112a0010", {}, {"17/42/0"});
    row("route main input right", "1206017f", {"in6.52=127"}, {"18/6/1"});
    row("route main effect", "121c00be", {"fx0.29=190"}, {"18/28/0"});
    row("route main output left", "1221007f", {"out1.65=127"}, {"18/33/0"});
    // The group index counts from 0, so index 7 is the eighth group and is stored in word 53 + 7 =
    // 60.
    row("route group input 8", "1307077f", {"in7.60=127"}, {"19/7/7"});
    row("route group effect 3", "131e0264", {"fx2.32=100"}, {"19/30/2"});
    row("route group output right", "1325017f", {"out5.66=127"}, {"19/37/1"});
    row("aux send input 2", "140801c8", {"in8.50=200"}, {"20/8/1"});
    row("aux send effect 1", "141f0050", {"fx3.25=80"}, {"20/31/0"});
    row("aux send output: signal only", "14280010", {}, {"20/40/0"});
    row("aux pre/post input", "1509017f", {"in9.48=127"}, {"21/9/1"});
    row("aux pre/post effect: signal only", "151c017f", {}, {"21/28/1"});

    row("phantom", "16177f", {"in23.2=127"}, {"22/23/0"});
    row("freq shift output", "172103", {"out1.64=3"}, {"23/33/0"});
    row("freq shift input: signal only", "170303", {}, {"23/3/0"});
    row("phase return", "181b7f", {"in27.41=127"}, {"24/27/0"});
    // Channel 27 stores its phase in word 41, while the same echo for channel 26 only signals.
    row("phase other input: signal only", "181a7f", {}, {"24/26/0"});
    // Word 56 must be the only change; a write to the balance in word 3 would show up as a second
    // entry and fail the row.
    row("phase main keeps balance", "182a7f", {"out10.56=127"}, {"24/42/0"});
    row("input gain", "19192a", {"in25.3=42"}, {"25/25/0"});

    // Effect parameters go through the program group's slot table.
    row("fx param FX1 delay slot 1", "201c00 0163", {"fx0.41=99"}, {"32/28/0"}, Fx1Delay);
    // Byte 3 is the slot and byte 4 the value. Slot 0 of program 3 is word 38 on FX1, while slot 1
    // of program 9 in the row above is word 41.
    row("fx param FX1 reverb slot 0", "201c00 0011", {"fx0.38=17"}, {"32/28/0"}, Fx1Reverb);
    // This program group has no word for slot 2, so nothing may change, yet the echo is still
    // announced.
    row("fx param FX1 reverb slot 2: unused", "201c00 0211", {}, {"32/28/0"}, Fx1Reverb);
    row("fx param FX1 no group", "201c00 0011", {}, {"32/28/0"}, Fx1NoGroup);
    // FX4 has a layout of its own: slot 0 of a reverb program is word 44 here, not 38 as on FX1,
    // and slot 2, unused there, is word 45.
    row("fx param FX4 reverb slot 2", "201f00 0222", {"fx3.45=34"}, {"32/31/0"}, Fx4Reverb);
    row("fx param FX4 reverb slot 0", "201f00 0022", {"fx3.44=34"}, {"32/31/0"}, Fx4Reverb);
    row("fx param FX4 modulation slot 2: unused", "201f00 0222", {}, {"32/31/0"}, Fx4Modulation);
    // Channel 5 is an input. FX1 is given a program on purpose, to show that its words stay
    // untouched.
    row("fx param input: signal only", "200500 0022", {}, {"32/5/0"}, Fx1Delay);

    // Graphic equalisers.
    row("geq band", "232d040f", {"geq2.4=15"}, {"35/45/4"});
    // Graphic equalisers answer to channels 43 to 54: 36 hex is 54, so number 11, and band 8 is
    // the last of nine.
    row("geq band last", "23360811", {"geq11.8=17"}, {"35/54/8"});
    // Announced with the value byte as third number, because an insert has no band to name.
    row("geq insert", "243605", {"geqInsert11=5"}, {"36/54/5"});
    row("geq insert first", "242b00", {"geqInsert0=0"}, {"36/43/0"});

    // Echoes that set menu marks instead of announcing.
    row("output links", "1b00 7f00007f000000000000", {"linked0=127", "linked3=127"}, {}, Plain,
        EchoOutcome::OutputLinkMenu);
    // Channels 0, 28 and 29 belong to foot switch 1, channels 30 and 31 to foot switch 2. The
    // outcome asks for one mark to be refreshed and announces nothing.
    row("foot switch 1", "221c02", {"footSwitch1=2"}, {}, Plain, EchoOutcome::FootSwitch1Mark);
    row("foot switch 1 channel 0", "220003", {"footSwitch1=3"}, {}, Plain, EchoOutcome::FootSwitch1Mark);
    row("foot switch 1 channel 29", "221d01", {"footSwitch1=1"}, {}, Plain, EchoOutcome::FootSwitch1Mark);
    row("foot switch 2 channel 30", "221e03", {"footSwitch2=3"}, {}, Plain, EchoOutcome::FootSwitch2Mark);
    row("foot switch 2", "221f01", {"footSwitch2=1"}, {}, Plain, EchoOutcome::FootSwitch2Mark);
    row("record device", "2502", {"recordDevice=2"}, {}, Plain, EchoOutcome::RecordDeviceMark);
    row("play device", "2601", {"playDevice=1"}, {}, Plain, EchoOutcome::PlayDeviceMark);
    row("play mode", "fe0403", {"mp3PlayMode=3"}, {}, Plain, EchoOutcome::PlayMode);

    // Blocks of one parameter for many channels.
    row("eq gains input", "f20905 01 6465666768",
        {"in5.10=100", "in5.11=101", "in5.12=102", "in5.13=103", "in5.14=104"},
        {"9/5/0", "9/5/1", "9/5/2", "9/5/3", "9/5/4"});
    row("eq gains effect", "f2091f 01 0102030405",
        {"fx3.8=1", "fx3.9=2", "fx3.10=3", "fx3.11=4", "fx3.12=5"},
        {"9/31/0", "9/31/1", "9/31/2", "9/31/3", "9/31/4"});
    {
        QStringList changed, announced;
        // An output block carries 15 gains for words 11 to 25, where inputs and effects carry
        // five; each band is announced in ascending order.
        for (int b = 0; b < 15; ++b) {
            changed << QStringLiteral("out9.%1=%2").arg(11 + b).arg(b + 1);
            announced << QStringLiteral("9/41/%1").arg(b);
        }
        QTest::newRow("eq gains output") << withBytes(hex("f20929 01"), 15, 1) << int(Plain)
                                         << sorted(changed) << announced << uint(EchoOutcome::NoRefresh);
    }
    // The flag 00 means that no gains follow: nothing is stored and a single announcement for band
    // 0 remains.
    row("eq gains without flag: signal only", "f20905 00", {}, {"9/5/0"});
    {
        QStringList changed;
        // Bus 2 is word 45. The block covers only inputs 0 to 15, and all 16 values together give
        // one announcement with channel 0.
        for (int ch = 0; ch < 16; ++ch)
            changed << QStringLiteral("in%1.45=%2").arg(ch).arg(ch + 1);
        QTest::newRow("fx sends bus 2") << withBytes(hex("f21102"), 16, 1) << int(Plain)
                                        << sorted(changed) << QStringList{"17/0/0"}
                                        << uint(EchoOutcome::NoRefresh);
    }
    {
        QStringList changed;
        for (int ch = 0; ch < 28; ++ch)
            changed << QStringLiteral("in%1.50=%2").arg(ch).arg(ch + 1);
        // The 28 inputs come first, so the effects take bytes 29 to 32 of the run, and their word
        // for this aux is 26 instead of 50.
        for (int f = 0; f < 4; ++f)
            changed << QStringLiteral("fx%1.26=%2").arg(f).arg(29 + f);
        QTest::newRow("aux sends aux 2") << withBytes(hex("f21401"), 32, 1) << int(Plain)
                                         << sorted(changed) << QStringList{"20/0/0"}
                                         << uint(EchoOutcome::NoRefresh);
    }
    // The byte after the channel goes to word 48 and the program byte, 0a (10), to word 46. Of the
    // three parameters this program keeps two, 11 (17) and 22 (34); the last, 33, has no word and
    // is dropped.
    row("effect block FX1 delay", "f2a0001c 050a 112233",
        {"fx0.48=5", "fx0.46=10", "fx0.40=17", "fx0.41=34"}, {}, Plain, EchoOutcome::EffectBlock);
    // Types 1 and 9 equal the block codes of faders and gains: still one block.
    row("effect block type 1", "f2a0001d 0301 445566",
        {"fx1.48=3", "fx1.46=1", "fx1.38=68", "fx1.39=85"}, {}, Plain, EchoOutcome::EffectBlock);
    row("effect block type 9", "f2a0001e 0009 445566",
        {"fx2.48=0", "fx2.46=9", "fx2.40=68", "fx2.41=85"}, {}, Plain, EchoOutcome::EffectBlock);
    // On FX4 all three parameters are kept: 17 goes to word 44, and 34 and 51 follow in words 40
    // and 41.
    row("effect block FX4 echo", "f2a0001f 0010 112233",
        {"fx3.48=0", "fx3.46=16", "fx3.44=17", "fx3.40=34", "fx3.41=51"}, {}, Plain,
        EchoOutcome::EffectBlock);
}

void TestEchoStore::store()
{
    QFETCH(QByteArray, body);
    QFETCH(int, setup);
    QFETCH(QStringList, changed);
    QFETCH(QStringList, announced);
    QFETCH(uint, refresh);

    // The setup comes before the first snapshot, so links and programs set by it do not count as
    // changes.
    fillModel(setup);
    const auto before = snapshot();
    const EchoOutcome o = EchoStore::store(body, true);
    QCOMPARE(changes(before, snapshot()), changed);
    QCOMPARE(announcements(o), announced);
    QCOMPARE(o.refresh, refresh);
}

// Any prefix of a good body is too short for its row: nothing is stored or
// said, except that an effect block still restores the window.
void TestEchoStore::shortBodiesStoreNothing()
{
    QFETCH(QByteArray, body);
    QFETCH(int, setup);
    // Starts at one byte because the empty body has its own row in ignoredBodies_data(). For
    // 0105c8 the prefixes are 01 and 0105. The model is refilled each time, so one prefix cannot
    // hide what another did.
    for (int n = 1; n < body.size(); ++n) {
        fillModel(setup);
        const auto before = snapshot();
        const QByteArray cut = body.left(n);
        const EchoOutcome o = EchoStore::store(cut, true);
        const QByteArray what = cut.toHex();
        QVERIFY2(changes(before, snapshot()).isEmpty(), what.constData());
        QVERIFY2(o.announcements.isEmpty(), what.constData());
        // Both code bytes must be present: f2 alone asks for nothing, and from f2a0 onwards the
        // refresh is expected even though nothing is stored.
        const bool effect = cut.startsWith(hex("f2a0"));
        QCOMPARE(o.refresh, uint(effect ? EchoOutcome::EffectBlock : EchoOutcome::NoRefresh));
        QCOMPARE(o.stored, false);
    }
}

void TestEchoStore::nothingWhileDisconnected()
{
    QFETCH(QByteArray, body);
    QFETCH(int, setup);
    QFETCH(QStringList, changed);

    fillModel(setup);
    const auto before = snapshot();
    const EchoOutcome o = EchoStore::store(body, false);
    // These rows must store the same words as when connected. All the others must leave the model
    // alone and return an empty outcome.
    if (body.startsWith(hex("f2a0"))) {
        // The effect block is taken whatever the connection state.
        QCOMPARE(changes(before, snapshot()), changed);
        QVERIFY(o.has(EchoOutcome::EffectBlock));
        return;
    }
    QCOMPARE(changes(before, snapshot()), QStringList());
    QVERIFY(o.isEmpty());
}

// Each body has an unknown code, a wrong length, or a channel or index outside its range. Unlike a
// signal-only body, it must not even be announced.
void TestEchoStore::ignoredBodies_data()
{
    QTest::addColumn<QByteArray>("body");
    auto row = [](const char *name, const char *body) { QTest::newRow(name) << hex(body); };

    row("empty", "");
    row("channel 43 on a record echo", "012bc8");
    row("channel 255 on a record echo", "02ff7f");
    // 2a is 42, just below the first graphic equaliser channel; the next row uses 37 (55), just
    // above the last.
    row("graphic EQ echo on channel 42", "232a0410");
    row("graphic EQ echo on channel 55", "243701");
    row("geq band 9", "232d0910");
    row("eq band 5 on an input", "090505 8c0a 0400");
    row("eq band 5 on an effect", "091c05 8c0a 0400");
    row("eq band 15 on an output", "09200f 8c0a 0400");
    row("delay side 2 on an output", "0e2a0220");
    row("delay side 2 on an effect", "0e1c0220");
    row("shelf sub 2 (reserved word)", "0f05027f");
    row("shelf sub 4 on an effect", "0f1c047f");
    row("fx send bus 4", "110004be");
    row("route main side 2 on an input", "1206027f");
    row("route group 8 on an input", "1307087f");
    row("route group side 2 on an output", "1325027f");
    row("aux send 2 on an input", "140802c8");
    row("aux pre/post 2", "1509027f");
    row("foot switch channel 32", "222001");
    row("unknown id 1a", "1a0001");
    row("effect program id 1f", "1f1c05");
    row("id 21", "211c05");
    row("id 27", "271c05");
    row("system report F1", "f1f07f");
    row("system report F7", "f70f47");
    row("system report FF", "fff7");
    row("meter status F5", "f5000000");
    row("state dump F2 00", "f20000");
    row("fader block with byte 2 not 0", "f20101");
    // The string is hex text, two digits per byte, so 42 * 2 digits make 42 values where 43 are
    // needed. The temporary array lives until the end of the statement, which keeps the pointer
    // valid during the call.
    row("fader block one byte short", QByteArray(QByteArray("f20100") + QByteArray(42 * 2, '1')).constData());
    row("eq gains channel 43", "f2092b01 0102030405");
    // Channel 20 hex (32) is an output and needs 15 gains; the five that would do for an input are
    // refused.
    row("eq gains output with input length", "f2092001 0102030405");
    row("fx sends bus 4", "f21104 01020304050607080910111213141516");
    row("aux sends aux 2", QByteArray(QByteArray("f21402") + QByteArray(32 * 2, '2')).constData());
    row("unknown block", "f2330000");
    row("player report not 04", "fe0301");
    row("copy from stereo", "f61819");
    row("copy from input to output", "f60320");
    row("copy from group to input", "f62003");
    row("copy from aux", "f62829");
    // The main output can be the target of a copy from a group, as channelCopy_data() shows, but
    // not the source.
    row("copy from main", "f62a20");
    row("eq reset channel 43", "fd2b");
    row("eq reset channel 255", "fdff");
}

void TestEchoStore::ignoredBodies()
{
    QFETCH(QByteArray, body);
    fillModel(Plain);
    const auto before = snapshot();
    const EchoOutcome o = EchoStore::store(body, true);
    QCOMPARE(changes(before, snapshot()), QStringList());
    QCOMPARE(announcements(o), QStringList());
    QCOMPARE(o.refresh, uint(EchoOutcome::NoRefresh));
}

// The all-faders block recomputes linked groups only: a linked aux keeps
// the value the block carries.
void TestEchoStore::faderBlock()
{
    fillModel(Sub3AndAux1Linked);
    const auto before = snapshot();
    QByteArray body = hex("f20100");
    // Every channel gets its number plus 10, except main, which gets 180 so that the link ratio
    // has a clear result.
    for (int ch = 0; ch < 43; ++ch)
        body.append(char(ch == 42 ? 180 : ch + 10));
    const EchoOutcome o = EchoStore::store(body, true);

    QStringList expected;
    for (int ch = 0; ch < 28; ++ch)
        expected << QStringLiteral("in%1.4=%2").arg(ch).arg(ch + 10);
    for (int f = 0; f < 4; ++f)
        expected << QStringLiteral("fx%1.2=%2").arg(f).arg(28 + f + 10);
    for (int i = 0; i < 11; ++i) {
        const int ch = 32 + i;
        // Output 2 is linked, so it becomes 180 * 0.5 = 90 instead of the 44 in the block. Output
        // 8 is linked as well, but keeps its 50.
        const int v = i == 2 ? 90 : (ch == 42 ? 180 : ch + 10);
        expected << QStringLiteral("out%1.5=%2").arg(i).arg(v);
    }
    QCOMPARE(changes(before, snapshot()), sorted(expected));
    QCOMPARE(announcements(o), QStringList{"1/242/0"});
}

void TestEchoStore::channelCopy_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::newRow("mono to mono") << 3 << 7;
    // Channel 27 is still an input record, so it takes a copy from a mono input word for word.
    QTest::newRow("mono to return") << 23 << 27;
    QTest::newRow("group to group") << 33 << 39;
    QTest::newRow("group to main") << 32 << 42;
}

// Every word but the target's fader, mute and PFL comes from the source.
void TestEchoStore::channelCopy()
{
    QFETCH(int, source);
    QFETCH(int, target);
    fillModel(Plain);
    const auto before = snapshot();
    QByteArray body = hex("f6");
    body.append(char(source)).append(char(target));
    const EchoOutcome o = EchoStore::store(body, true);

    QStringList expected;
    if (target < 28) {
        // Words 0, 1 and 4 are the target's own mute, PFL and fader. The baselines of two channels
        // differ in every word, so each of the other 61 words must show up: input 7 takes 1302
        // into word 2 from input 3.
        for (int w = 0; w < 64; ++w)
            if (w != 0 && w != 1 && w != 4)
                expected << QStringLiteral("in%1.%2=%3").arg(target).arg(w).arg(baseline(0, source, w));
    } else {
        // Output records have 69 words and keep the fader in word 5, so the third exception moves
        // and 66 words change.
        for (int w = 0; w < 69; ++w)
            if (w != 0 && w != 1 && w != 5)
                expected << QStringLiteral("out%1.%2=%3").arg(target - 32).arg(w).arg(baseline(2, source - 32, w));
    }
    QCOMPARE(changes(before, snapshot()), sorted(expected));
    QCOMPARE(o.refresh, uint(EchoOutcome::ChannelCopied));
    // The outcome names the target, which is the channel whose page may need a redraw.
    QCOMPARE(o.channel, target);
    QVERIFY(o.announcements.isEmpty());
}

void TestEchoStore::eqReset_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("gainWord");
    QTest::addColumn<int>("qWord");
    QTest::addColumn<int>("freqWord");
    QTest::addColumn<QList<int>>("freqs");
    QTest::addColumn<int>("q");
    // Inputs and effects have five bands, but only these four are reset. The fifth must keep its
    // numbers, for example 1514 as the gain in word 14 of input 5; outputs get all 15 bands.
    const QList<int> four{60, 180, 755, 2055};
    const QList<int> fifteen{20, 43, 80, 135, 180, 255, 348, 472, 655, 880, 1255, 1485, 1855, 2255, 2455};
    QTest::newRow("input") << 5 << "in5" << 10 << 15 << 20 << four << 6;
    QTest::newRow("effect") << 30 << "fx2" << 8 << 13 << 18 << four << 6;
    QTest::newRow("main") << 42 << "out10" << 11 << 26 << 41 << fifteen << 10;
}

void TestEchoStore::eqReset()
{
    QFETCH(int, channel);
    QFETCH(QString, prefix);
    QFETCH(int, gainWord);
    QFETCH(int, qWord);
    QFETCH(int, freqWord);
    QFETCH(QList<int>, freqs);
    QFETCH(int, q);
    fillModel(Plain);
    const auto before = snapshot();
    QByteArray body = hex("fd");
    body.append(char(channel));
    const EchoOutcome o = EchoStore::store(body, true);

    QStringList expected;
    for (int b = 0; b < freqs.size(); ++b) {
        // Each band gives three changes. Band 0 of input 5 expects word 10 at 120, word 15 at 6
        // and word 20 at 60.
        expected << QStringLiteral("%1.%2=120").arg(prefix).arg(gainWord + b)
                 << QStringLiteral("%1.%2=%3").arg(prefix).arg(qWord + b).arg(q)
                 << QStringLiteral("%1.%2=%3").arg(prefix).arg(freqWord + b).arg(freqs.at(b));
    }
    QCOMPARE(changes(before, snapshot()), sorted(expected));
    QCOMPARE(o.refresh, uint(EchoOutcome::EqReset));
    QCOMPARE(o.channel, channel);
    QVERIFY(o.announcements.isEmpty());
}

void TestEchoStore::effectBlockRestoresEvenWhenRefused_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("code bytes only") << hex("f2a0");
    // Two parameter bytes instead of three: the head is complete, yet not even the program may be
    // stored.
    QTest::newRow("one byte short") << hex("f2a0001c050a1122");
    QTest::newRow("channel 27") << hex("f2a0001b050a112233");
    // 20 hex is 32, the first output, and 1b in the row above is 27, the last input; they enclose
    // the valid effect channels 28 to 31.
    QTest::newRow("channel 32") << hex("f2a00020050a112233");
    QTest::newRow("channel 255") << hex("f2a000ff050a112233");
}

void TestEchoStore::effectBlockRestoresEvenWhenRefused()
{
    QFETCH(QByteArray, body);
    fillModel(Plain);
    const auto before = snapshot();
    const EchoOutcome o = EchoStore::store(body, true);
    QCOMPARE(changes(before, snapshot()), QStringList());
    QCOMPARE(o.refresh, uint(EchoOutcome::EffectBlock));
    // Tells a refused block from a stored one, since the refresh value is the same for both.
    // Without it a caller could not know whether there is new effect data to show.
    QCOMPARE(o.stored, false);
    QVERIFY(o.announcements.isEmpty());
}

K47M_TEST_GUILESS_MAIN(TestEchoStore)
#include "tst_echostore.moc"
