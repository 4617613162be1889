/*
 * Pins down, byte by byte, the frames that encodeCommand and the lower-level builders make out of
 * the mixer model. init fills the global model with known values and sets the sequence number to
 * 100; a table then gives a command type, a channel, two arguments and the body they must produce,
 * and expectedFrame wraps that body in header, sequence number, length and checksum. Separate
 * tests follow the sequence number round its wrap, the acknowledgement key, the unnumbered meter
 * frame and the long preset upload. Model and sequence number are shared state, so each row
 * depends on init having run before it.
 */
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"
#include "support/TestMain.h"

#include <QTest>

using namespace MixerModel;

namespace {
// QByteArray::fromHex skips characters that are not hex digits, so a literal may group its bytes
// with spaces. An empty text gives an empty array, which the command table uses for "no frame".
QByteArray hex(const char *text) { return QByteArray::fromHex(text); }

// The frame the mixer expects around a short body.
QByteArray expectedFrame(int sequence, const QByteArray &body)
{
    QByteArray f = hex("C56735313130");
    f.append(char(sequence));
    // High byte of the length. It can stay 0 here because the bodies are far shorter than 255
    // bytes; presetUploadFrame checks a length that needs it.
    f.append(char(0));
    // The length counts the body and the checksum, not the header: the three bytes 01 03 BE give
    // 4.
    f.append(char(body.size() + 1));
    f.append(body);
    // The sum covers the body only and wraps at 256. For 01 03 BE it is C2; for F5 7F it is 372 -
    // 256 = 116, or 74 in hex.
    quint8 sum = 0;
    for (char c : body)
        sum += quint8(c);
    f.append(char(sum));
    return f;
}
}

class TestEncoder : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void everyCommandType_data();
    void everyCommandType();
    void faderFrameBytes();
    void sequenceWrapsAndNeverZero();
    void keyRepeatsLastNumber();
    void meterStreamStartHasNoSequence();
    void presetUploadFrame();
    void buildersSumTheirBodies();
};

void TestEncoder::init()
{
    // Runs before each data row, so a row sees just the values set here and nothing left by an
    // earlier one. Inputs are channels 0 to 27, effects start at channel 28 and outputs at 32:
    // fx[1] answers for channel 29 and output[10] for channel 42.
    clear();
    input[3].mute = 127;
    fx[1].mute = 127;
    output[10].mute = 127;
    output[1].pfl = 127;
    input[3].fader = 190;
    fx[2].fader = 200;
    input[5].eqQ[2] = 15;
    input[5].eqGain[2] = 130;
    // Frequency indexes above 255 show the byte order: 755 goes out as 02 F3.
    input[5].eqFreq[2] = 755;
    output[10].eqQ[14] = 10;
    output[10].eqGain[14] = 100;
    output[10].eqFreq[14] = 2455;
    fx[0].eqOn = 1;
    input[4].gateThreshold = 10;
    input[4].gateAttack = 20;
    input[4].gateHold = 30;
    input[4].gateRelease = 40;
    input[4].gateOn = 127;
    input[4].compThreshold = 50;
    input[4].compRatio = 60;
    input[4].compAttack = 70;
    input[4].compRelease = 80;
    output[3].compThreshold = 45;
    output[3].compRatio = 55;
    output[3].compAttack = 65;
    output[3].compRelease = 75;
    output[10].compOn = 127;
    input[0].lpfFreq = 2855;
    output[9].hpfFreq = 300;
    // Commands that act on the shown channel take it from here and not from their arguments, as in
    // "FD02" and "F60209".
    selectedChannel = 2;
    input[1].lpfType = 4;
    fx[3].hpfType = 6;
    input[25].gain = 58;
    input[7].delay = 100;
    // Left and right differ, so the aux rows show which one the first argument picks: 0 sends 22
    // (16 hex) and 1 sends 33 (21 hex).
    output[8].delayL = 22;
    output[8].delayR = 33;
    output[10].delayL = 44;
    input[27].phase = 127;
    output[4].phase = 127;
    input[26].pan = 80;
    output[10].balance = 120;
    input[23].phantom48v = 127;
    fx[3].highShelf = 127;
    input[2].lowShelf = 127;
    input[6].routeL = 127;
    input[6].routeR = 127;
    fx[1].mainSend = 190;
    output[6].routeL = 127;
    output[9].routeR = 127;
    input[8].auxSend[1] = 200;
    fx[2].auxSend[0] = 150;
    input[8].auxPostFader[0] = 127;
    input[9].routeSub[7] = 127;
    fx[3].subSend[3] = 170;
    input[10].fxSend[3] = 210;
    output[7].freqShift = 5;
    recordDevice = 2;
    playDevice = 1;
    footSwitch1 = 3;
    footSwitch2 = 2;
    fx[0].userProgram = 5;
    fx[1].effectType = 16;
    mp3PlayMode = 3;
    outputLinked[3] = 127;
    // encodeCommand steps the number before using it, so the first frame after init carries 101.
    setFrameSequence(100);
}

void TestEncoder::everyCommandType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QByteArray>("body"); // empty: no frame

    struct Row { const char *name; int type, channel, a, b; const char *body; };
    // With type -1 the channel column holds a request code instead of a channel. For "eq band
    // input", channel 5 and band 2 read Q 15, gain 130 and index 755 from input[5], which gives 05
    // 02 0F 82 02 F3 after the command byte 09. Rows just past a limit, such as band 5 of an input
    // or band 15 of an output, must give no frame.
    const Row rows[] = {
        {"handshake", -1, 247, 255, 0, "FFF7"},
        {"model check passed", -1, 240, 127, 0, "F07F"},
        {"disconnect", -1, 240, 0, 0, "F000"},
        {"state dump request", -1, 242, 255, 0, "FFF200"},
        {"effect block request", -1, 242, 29, 160, "FFF2A0001D"},
        {"system: unknown target", -1, 65, 0, 0, ""},
        {"system: unknown request", -1, 242, 1, 5, ""},
        {"eq reset of shown channel", 0, 253, 0, 0, "FD02"},
        {"heartbeat", 1, 250, 0, 0, "FA"},
        {"spare request", 2, 250, 0, 0, "FFFA00"},
        {"recall preset", 4, 243, 5, 0, "F30105"},
        {"store preset", 5, 243, 12, 0, "F3000C"},
        {"mute input", 7, 3, 0, 0, "02037F"},
        {"mute fx", 7, 29, 0, 0, "021D7F"},
        {"mute main", 7, 42, 0, 0, "022A7F"},
        {"mute: no such channel", 7, 43, 0, 0, ""},
        {"pfl group", 8, 33, 0, 0, "03217F"},
        {"fader fx", 9, 30, 0, 0, "011EC8"},
        {"eq band input", 10, 5, 2, 0, "0905020F8202F3"},
        {"eq band main, last band", 10, 42, 14, 0, "092A0E0A640997"},
        {"eq band past input bands", 10, 5, 5, 0, ""},
        {"eq band past output bands", 10, 42, 15, 0, ""},
        {"eq band negative", 10, 5, -1, 0, ""},
        {"eq switch fx", 11, 28, 0, 0, "081C01"},
        {"gate values", 12, 4, 0, 0, "0D040A141E28"},
        {"gate values of an output", 12, 32, 0, 0, ""},
        {"gate switch", 13, 4, 0, 0, "0C047F"},
        {"comp values input", 14, 4, 0, 0, "0B04323C4650"},
        {"comp values group", 14, 35, 0, 0, "0B232D37414B"},
        {"comp values aux", 14, 40, 0, 0, ""},
        {"comp values fx", 14, 29, 0, 0, ""},
        {"comp switch main", 15, 42, 0, 0, "0A2A7F"},
        {"high cut frequency", 16, 0, 0, 0, "05000B27"},
        {"low cut frequency", 17, 41, 0, 0, "0429012C"},
        {"geq insert", 18, 45, 7, 0, "242D07"},
        {"geq band", 19, 5, 3, 7, "232F0307"},
        {"copy channel", 20, 246, 9, 0, "F60209"},
        {"high cut type", 21, 1, 0, 0, "070104"},
        {"unused 22", 22, 1, 0, 0, ""},
        {"low cut type", 23, 31, 0, 0, "061F06"},
        {"unused 24", 24, 1, 0, 0, ""},
        {"input gain", 25, 25, 0, 0, "19193A"},
        {"delay input", 26, 7, 0, 0, "0E070064"},
        {"delay aux right", 26, 40, 1, 0, "0E280121"},
        {"delay aux left", 26, 40, 0, 0, "0E280016"},
        {"delay main left", 26, 42, 0, 0, "0E2A002C"},
        {"delay stereo", 26, 24, 0, 0, ""},
        {"delay past main", 26, 43, 0, 0, ""},
        {"phase return", 27, 27, 0, 0, "181B7F"},
        {"phase group", 27, 36, 0, 0, "18247F"},
        {"phase mono", 27, 5, 0, 0, ""},
        {"pan digital", 28, 26, 0, 0, "101A50"},
        {"balance main", 28, 42, 0, 0, "102A78"},
        {"pan return", 28, 27, 0, 0, ""},
        {"phantom", 29, 23, 0, 0, "16177F"},
        {"phantom stereo", 29, 24, 0, 0, ""},
        {"high shelf fx", 30, 31, 0, 0, "0F1F017F"},
        {"low shelf input", 31, 2, 0, 0, "0F02007F"},
        {"low shelf output", 31, 32, 0, 0, ""},
        {"route left input", 32, 6, 0, 0, "1206007F"},
        {"main return fx", 32, 29, 0, 0, "121D00BE"},
        {"route left group", 32, 38, 0, 0, "1226007F"},
        {"route left main", 32, 42, 0, 0, ""},
        {"effect parameter", 33, 29, 2, 99, "201D000263"},
        {"route right input", 34, 6, 1, 0, "1206017F"},
        {"route right aux", 34, 41, 1, 0, "1229017F"},
        {"route right fx", 34, 28, 1, 0, ""},
        {"aux send input", 35, 8, 1, 0, "140801C8"},
        {"aux send fx", 35, 30, 0, 0, "141E0096"},
        {"aux send past aux", 35, 8, 2, 0, ""},
        {"aux pre/post", 36, 8, 0, 0, "1508007F"},
        {"aux pre/post negative", 36, 8, -1, 0, ""},
        {"sub route input", 37, 9, 7, 0, "1309077F"},
        {"sub return fx", 37, 31, 3, 0, "131F03AA"},
        {"sub route past groups", 37, 9, 8, 0, ""},
        {"fx send", 38, 10, 3, 0, "110A03D2"},
        {"fx send of an effect", 38, 28, 0, 0, ""},
        {"fx send past sends", 38, 10, 4, 0, ""},
        {"frequency shift", 39, 39, 0, 0, "2B2705"},
        {"frequency shift aux", 39, 40, 0, 0, ""},
        {"record device", 40, 42, 0, 0, "2502"},
        {"play device", 41, 26, 0, 0, "2601"},
        {"foot switch 1", 42, 28, 0, 0, "221C03"},
        {"foot switch 2", 42, 30, 0, 0, "221E02"},
        {"foot switch unknown", 42, 29, 0, 0, ""},
        {"user program", 43, 28, 0, 0, "1F1C05"},
        {"user program of an input", 43, 27, 0, 0, ""},
        {"effect program", 44, 29, 0, 0, "1F1D10"},
        {"store effect", 45, 30, 20, 0, "211E14"},
        {"store effect of an output", 45, 32, 1, 0, ""},
        {"player previous", 46, 55, 0, 0, "FE00"},
        {"player next", 47, 55, 0, 0, "FE01"},
        {"player play", 48, 55, 0, 0, "FE02"},
        {"player record", 49, 55, 0, 0, "FE03"},
        {"player mode", 50, 55, 0, 0, "FE0403"},
        {"output link", 51, 35, 3, 0, "1B037F"},
        {"output link past outputs", 51, 42, 10, 0, ""},
        {"link type answer", 52, 2, 0, 0, "F70C02"},
        {"type below range", -2, 1, 0, 0, ""},
        {"type above range", 53, 1, 0, 0, ""},
    };
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.type << r.channel << r.a << r.b << hex(r.body);
}

void TestEncoder::everyCommandType()
{
    QFETCH(int, type);
    QFETCH(int, channel);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QByteArray, body);

    const QByteArray out = encodeCommand(type, channel, a, b);
    QCOMPARE(frameSequence(), 101); // used up whether or not a frame comes out
    // A refused command returns an empty array and not a frame with an empty body.
    if (body.isEmpty())
        QCOMPARE(out, QByteArray());
    else
        QCOMPARE(out.toHex(' '), expectedFrame(101, body).toHex(' '));
}

void TestEncoder::faderFrameBytes()
{
    setFrameSequence(1);
    // The whole frame is spelled out here, so the header and checksum are also checked without the
    // help of expectedFrame. 190 is BE and the number has stepped from 1 to 2.
    QCOMPARE(encodeCommand(CmdFader, 3).toHex(' '), hex("C567353131300200040103BEC2").toHex(' '));
}

void TestEncoder::sequenceWrapsAndNeverZero()
{
    setFrameSequence(248);
    QList<int> seen;
    // Byte 6 holds the sequence number. The cast is needed where char is signed, since 249 would
    // otherwise read as -7.
    for (int i = 0; i < 4; ++i)
        seen << quint8(encodeCommand(CmdHeartbeat, 250).at(6));
    QCOMPARE(seen, (QList<int>{249, 250, 1, 2}));

    // Stepping from -1 would give 0, which is not a valid number, so it must come out as 1.
    setFrameSequence(-1);
    encodeCommand(CmdHeartbeat, 250);
    QCOMPARE(frameSequence(), 1);

    setFrameSequence(1);
    // 600 steps pass the wrap from 250 to 1 twice. Every other call is a type without a frame,
    // which uses up a number as well.
    for (int i = 0; i < 600; ++i) {
        encodeCommand(i % 2 ? CmdHeartbeat : CmdUnused22, 250);
        QVERIFY(frameSequence() >= 1 && frameSequence() <= 250);
    }
}

void TestEncoder::keyRepeatsLastNumber()
{
    setFrameSequence(7);
    encodeCommand(CmdMute, 3);
    // The last byte of the key is the current sequence number. Making a key does not step it, so
    // two keys in a row are equal; the command without a frame does, and 08 becomes 09.
    QCOMPARE(makeAckKey(), hex("65824808"));
    QCOMPARE(makeAckKey(), hex("65824808"));
    encodeCommand(CmdUnused24, 3);
    QCOMPARE(makeAckKey(), hex("65824809"));
}

void TestEncoder::meterStreamStartHasNoSequence()
{
    // The sequence byte in this frame is 0, yet the counter still moves on to 101.
    QCOMPARE(encodeCommand(CmdMeterStart, 245, 127).toHex(' '), hex("C5673531313000 0003 F57F 74").toHex(' '));
    QCOMPARE(frameSequence(), 101);
}

void TestEncoder::presetUploadFrame()
{
    presetImage = QByteArray(2740, '\0');
    // The pattern changes from byte to byte, so a shifted or cut copy of the image would not
    // compare equal.
    for (int i = 0; i < presetImage.size(); ++i)
        presetImage[i] = char(i * 7);
    const QByteArray out = encodeCommand(CmdPresetUpload, 242);
    QCOMPARE(out.size(), 2752);
    // 0A B7 is 2743: two bytes F2 00, 2740 bytes of image and the checksum. With nine bytes in
    // front of the body the frame comes to 2752.
    QCOMPARE(out.left(9).toHex(' '), hex("C56735313130650AB7").toHex(' '));
    QCOMPARE(out.mid(9, 2), hex("F200"));
    QCOMPARE(out.mid(11, 2740), presetImage);
    // Starts from the F2 in front of the image; the 00 after it adds nothing.
    quint8 sum = 0xF2;
    for (char c : presetImage)
        sum += quint8(c);
    QCOMPARE(quint8(out.back()), sum);
}

void TestEncoder::buildersSumTheirBodies()
{
    // The builders write the current number and do not step it, so all four frames below carry 9.
    setFrameSequence(9);
    // The first two bytes are above 7F, so a sum or copy that mishandled negative char values
    // would show up.
    const char data[4] = {char(0x80), char(0x90), 0x01, 0x02};
    QCOMPARE(buildEqBandFrame(4, 40, 9, 14, data).toHex(' '),
             expectedFrame(9, hex("09280E80900102")).toHex(' '));
    QCOMPARE(buildCodeFrame(2, 0xF6, data).toHex(' '), expectedFrame(9, hex("F68090")).toHex(' '));
    QCOMPARE(buildParamFrame(1, 0xFF, 0xFF, data).toHex(' '), expectedFrame(9, hex("FFFF80")).toHex(' '));
    QCOMPARE(buildFrame(3, data).toHex(' '), expectedFrame(9, hex("809001")).toHex(' '));
}

K47M_TEST_GUILESS_MAIN(TestEncoder)
#include "tst_encoder.moc"
