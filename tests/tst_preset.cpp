/*
 * Checks two byte layouts of the mixer model, the preset image (read and written) and the state
 * dump (read), against hand-written offsets and against rules for which words each layout carries.
 * The model lives in globals, so init() clears it before each test and row. The wider tests fill
 * the model, snapshot it with modelBytes(), parse bytes, then compare word by word through
 * mismatches(). Records are handled as arrays of int, so the word numbers in the rules depend on
 * the field order of the records.
 */
#include "share/EffectProgramBlock.h"
#include "share/MixerModel.h"
#include "share/PresetImage.h"
#include "share/StateDump.h"
#include "support/ModelBytes.h"
#include "support/TestMain.h"

#include <QRandomGenerator>
#include <QTest>

using namespace MixerModel;

namespace {
enum Layout { Image, Dump };

// An image is exactly 2740 bytes. A dump needs 2934 and may be longer.
int layoutSize(int layout) { return layout == Image ? PresetImageSize : StateDumpSize; }

// Both readers return false on refusal and describe it in error if one is given, so a test can run
// over either layout with one body.
bool parse(int layout, const QByteArray &bytes, QString *error = nullptr)
{
    return layout == Image ? parsePresetImage(bytes, error) : parseStateDump(bytes, error);
}

using testsupport::modelBytes;

// Frequencies take two bytes in a layout, so fillModel() lets these words go up to 65535 instead
// of 255. For inputs they are the two filter words and the five band words 20 to 24.
bool isInputFreqWord(int w) { return w == 5 || w == 6 || (w >= 20 && w <= 24); }
bool isFxFreqWord(int w) { return w == 3 || w == 4 || (w >= 18 && w <= 22); }
// The outputs have 15 bands, hence the long run from 41 to 55.
bool isOutputFreqWord(int w) { return w == 6 || w == 7 || (w >= 41 && w <= 55); }

// Which words of each record a layout carries (word indexes of the records).
bool inputCarried(int layout, int i, int w)
{
    // The limits follow the offset table: phantom power ends at input 23, gain at 25, fx sends and
    // pan at 26. Input 26 therefore carries words 42 to 46 and input 27 doesn't.
    switch (w) {
    case 0: case 1: return layout == Dump;
    case 2: return i <= 23;
    case 3: return i <= 25;
    case 14: case 19: case 24: return false;      // fifth band
    case 27: case 28: case 29: return false;      // reserved
    case 61: case 62: case 63: return false;      // link word, meters
    default:
        if (w >= 42 && w <= 46)
            return i <= 26;
        return true;
    }
}

// Searches the slots of an effect type for param. For FX1 with type 12 the slots hold parameters 2
// and 3, so 2 gives true and 0 gives false. An unknown type uses no slot, so each parameter from 0
// to 7 gives false.
bool groupCarries(int f, int type, int param)
{
    for (int slot = 0; slot < EffectProgramBlock::SlotCount; ++slot)
        if (EffectProgram::slotParam(f, type, slot) == param)
            return true;
    return false;
}

// type has to be the effect type that was just read, because it decides which of the eight
// parameters the three slot bytes go to.
bool fxCarried(int layout, int f, int w, int type)
{
    if (w <= 1)
        return layout == Dump;
    if (w == 12 || w == 17 || w == 22 || w == 47 || w == 49 || w == 50)
        return false;
    // The eight sub sends: the dump has them, the image doesn't.
    if (w >= 30 && w <= 37)
        return layout == Dump;
    // Words 38 to 45 are fxParam 0 to 7, hence the subtraction.
    if (w >= 38 && w <= 45)
        return groupCarries(f, type, w - 38);
    return true;
}

// Outputs 0 to 7 are the subs, 8 and 9 the aux buses, 10 the main bus.
bool outputCarried(int layout, int o, int w)
{
    const bool sub = o < 8;
    const bool main = o == 10;
    switch (w) {
    case 0: case 1: return layout == Dump;
    case 2: case 4: case 64: case 67: case 68: return false;
    case 3: case 58: return main;
    case 65: case 66: return sub;
    default:
        // Compressor and left delay, six words the image leaves out for the aux buses. That is why
        // an aux block there is 69 bytes (2385 to 2453) against 75 for a sub (1785 to 1859), while
        // the dump gives both 75.
        if (w == 57 || (w >= 59 && w <= 63))
            return layout == Dump || sub || main;
        return true;
    }
}

// A negative lo asks for values a layout can hold: 0 to 65535 for frequency words, 0 to 255 for
// the rest. Otherwise the values run from lo to hi - 1. Tests pass 100000 and 200000 to get words
// that neither a byte nor a 16-bit field can produce, which makes an unwritten word easy to spot.
void fillModel(QRandomGenerator &rng, int lo, int hi)
{
    auto fillRecord = [&](int *words, int count, bool (*isFreq)(int)) {
        for (int w = 0; w < count; ++w)
            words[w] = lo < 0 ? int(rng.bounded(isFreq(w) ? 65536 : 256)) : rng.bounded(lo, hi);
    };
    for (auto &r : input)
        fillRecord(recordWords(r), recordWordCount<InputChannelRecord>(), isInputFreqWord);
    for (auto &r : fx)
        fillRecord(recordWords(r), recordWordCount<FxChannelRecord>(), isFxFreqWord);
    for (auto &r : output)
        fillRecord(recordWords(r), recordWordCount<OutputChannelRecord>(), isOutputFreqWord);
    for (auto &e : geqGain)
        for (int &b : e)
            b = lo < 0 ? int(rng.bounded(256)) : rng.bounded(lo, hi);
    for (int &g : geqInsert)
        g = lo < 0 ? int(rng.bounded(256)) : rng.bounded(lo, hi);
    // The device-state fields: the dump carries them, the image doesn't.
    for (int *p : {&currentPreset, &playDevice, &recordDevice, &footSwitch1, &footSwitch2, &mp3PlayMode})
        *p = lo < 0 ? int(rng.bounded(256)) : rng.bounded(lo, hi);
}

// One failed comparison, kept as data so that describe() can report several at once.
struct Word {
    QString where;
    int expected;
    int actual;
};

// Carried words must hold carriedValue(...), the others must be unchanged.
template <class CarriedValue>
QVector<Word> mismatches(int layout, const QByteArray &before, CarriedValue carriedValue)
{
    // before has to be a modelBytes() copy, whose ints run through the inputs, then the effects,
    // then the outputs. old steps over each group once it has been checked. The equaliser and
    // device-state values behind the records are left to the callers.
    QVector<Word> bad;
    const int *old = reinterpret_cast<const int *>(before.constData());
    // want is worked out for carried and uncarried words alike, so carriedValue must accept each
    // word index of a record.
    auto check = [&](const QString &where, int now, int was, bool carried, int want) {
        const int expected = carried ? want : was;
        if (now != expected)
            bad.append({where, expected, now});
    };
    const int inWords = recordWordCount<InputChannelRecord>();
    const int fxWords = recordWordCount<FxChannelRecord>();
    const int outWords = recordWordCount<OutputChannelRecord>();
    // The first argument of carriedValue tells the group: 0 for inputs, 1 for effects, 2 for
    // outputs.
    for (int i = 0; i < InputCount; ++i)
        for (int w = 0; w < inWords; ++w)
            check(QStringLiteral("input %1 word %2").arg(i).arg(w), recordWords(input[i])[w],
                  old[i * inWords + w], inputCarried(layout, i, w), carriedValue(0, i, w));
    old += InputCount * inWords;
    // The effect type is taken from the model as it stands after the parse, and masked because
    // only its low byte travels.
    for (int f = 0; f < FxCount; ++f)
        for (int w = 0; w < fxWords; ++w)
            check(QStringLiteral("fx %1 word %2").arg(f).arg(w), recordWords(fx[f])[w],
                  old[f * fxWords + w], fxCarried(layout, f, w, fx[f].effectType & 0xFF),
                  carriedValue(1, f, w));
    old += FxCount * fxWords;
    for (int o = 0; o < OutputCount; ++o)
        for (int w = 0; w < outWords; ++w)
            check(QStringLiteral("output %1 word %2").arg(o).arg(w), recordWords(output[o])[w],
                  old[o * outWords + w], outputCarried(layout, o, w), carriedValue(2, o, w));
    return bad;
}

// Names the first ten mismatches next to the total, since one shifted section could otherwise
// flood the log.
QString describe(const QVector<Word> &bad)
{
    QStringList lines;
    for (const Word &w : bad.mid(0, 10))
        lines << QStringLiteral("%1: expected %2, got %3").arg(w.where).arg(w.expected).arg(w.actual);
    return QStringLiteral("%1 words wrong; ").arg(bad.size()) + lines.join(QStringLiteral("; "));
}

// The array starts uninitialized, so the loop has to write each byte before it is returned.
QByteArray randomBytes(QRandomGenerator &rng, int size)
{
    QByteArray b(size, Qt::Uninitialized);
    for (char &c : b)
        c = char(rng.bounded(256));
    return b;
}

// Keeps a field's address as an integer, which fits a test data column. The model fields are
// globals, so the address still holds when the test function runs.
#define WORD(w) quintptr(&(w))
}

class TestPreset : public QObject
{
    Q_OBJECT
private slots:
    // clear() is MixerModel's, found through the using directive. offsets() relies on it: a marker
    // left over from one row would spoil the whole-image comparison of the next.
    void init() { clear(); }

    void layoutsHaveTheirSizes();
    void offsets_data();
    void offsets();
    void imageRoundTripRestoresEveryCarriedWord();
    void dumpLeavesUncarriedWordsAlone();
    void ignoredBytesChangeNothing_data();
    void ignoredBytesChangeNothing();
    void programBlock_data();
    void programBlock();
    void userProgramByteOnly_data();
    void userProgramByteOnly();
    void unknownEffectTypeStillGivesAFullImage();
    void unusedSlotsAreWrittenAsZero();
    void badSizesAreRefused_data();
    void badSizesAreRefused();
    void randomBytesNeverCrash();
};

void TestPreset::layoutsHaveTheirSizes()
{
    // The sizes the layouts report must agree with the constants that the readers and the other
    // tests use.
    QCOMPARE(presetImageLayoutSize(), PresetImageSize);
    QCOMPARE(stateDumpLayoutSize(), StateDumpSize);
    QCOMPARE(buildPresetImage().size(), PresetImageSize);
}

void TestPreset::offsets_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("freq");
    QTest::addColumn<quintptr>("word");
    // The row name shows layout, field and offset. freq marks a field of two bytes with the high
    // byte at offset.
    auto row = [](int layout, const char *name, int offset, quintptr word, bool freq = false) {
        QTest::addRow("%s %s @%d", layout == Image ? "image" : "dump", name, offset)
            << layout << offset << freq << word;
    };
    const bool F = true;

    // Preset image: first and last of every section.
    row(Image, "gain 0", 0, WORD(input[0].gain));
    row(Image, "gain 25", 25, WORD(input[25].gain));
    row(Image, "phantom 0", 26, WORD(input[0].phantom48v));
    row(Image, "phantom 23", 49, WORD(input[23].phantom48v));
    // Two bytes per input, with the effects behind: send 1 of input 27 is at 50 + 2 * 27 + 1 =
    // 105.
    row(Image, "aux send 0/0", 50, WORD(input[0].auxSend[0]));
    row(Image, "aux send 0/1", 51, WORD(input[0].auxSend[1]));
    row(Image, "aux send 27/1", 105, WORD(input[27].auxSend[1]));
    row(Image, "aux send fx1/0", 106, WORD(fx[0].auxSend[0]));
    row(Image, "aux send fx4/1", 113, WORD(fx[3].auxSend[1]));
    row(Image, "aux post 0/0", 114, WORD(input[0].auxPostFader[0]));
    row(Image, "aux post 27/1", 169, WORD(input[27].auxPostFader[1]));
    row(Image, "aux post fx1/0", 170, WORD(fx[0].auxPostFader[0]));
    row(Image, "aux post fx4/1", 177, WORD(fx[3].auxPostFader[1]));
    // Eight bytes per input: sub 7 of input 27 is at 178 + 8 * 27 + 7 = 401.
    row(Image, "route sub 0/0", 178, WORD(input[0].routeSub[0]));
    row(Image, "route sub 0/7", 185, WORD(input[0].routeSub[7]));
    row(Image, "route sub 27/7", 401, WORD(input[27].routeSub[7]));
    // The image groups these by send, 27 inputs to a group: send 2 of input 5 is at 402 + 2 * 27 +
    // 5 = 461. The dump groups them by input instead.
    row(Image, "fx send 0 of 0", 402, WORD(input[0].fxSend[0]));
    row(Image, "fx send 0 of 26", 428, WORD(input[26].fxSend[0]));
    row(Image, "fx send 1 of 0", 429, WORD(input[0].fxSend[1]));
    row(Image, "fx send 2 of 5", 461, WORD(input[5].fxSend[2]));
    row(Image, "fx send 3 of 26", 509, WORD(input[26].fxSend[3]));
    // Left routes run through 28 inputs, four effects and eight subs, 40 bytes in all, and the
    // right routes repeat the pattern from 550. There the places of the effects, 578 to 581,
    // belong to no field, as ignoredBytesChangeNothing() checks.
    row(Image, "route L 0", 510, WORD(input[0].routeL));
    row(Image, "route L 27", 537, WORD(input[27].routeL));
    row(Image, "main send fx1", 538, WORD(fx[0].mainSend));
    row(Image, "main send fx4", 541, WORD(fx[3].mainSend));
    row(Image, "route L sub1", 542, WORD(output[0].routeL));
    row(Image, "route L sub8", 549, WORD(output[7].routeL));
    row(Image, "route R 0", 550, WORD(input[0].routeR));
    row(Image, "route R 27", 577, WORD(input[27].routeR));
    row(Image, "route R sub1", 582, WORD(output[0].routeR));
    row(Image, "route R sub8", 589, WORD(output[7].routeR));
    row(Image, "pan 0", 590, WORD(input[0].pan));
    row(Image, "pan 26", 616, WORD(input[26].pan));
    // An input block is 38 bytes, so input 27 starts at 617 + 27 * 38 = 1643. Gains, Qs and
    // frequencies stand in separate runs of four, with two bytes per frequency: the last one is at
    // 633 + 3 * 2 = 639.
    row(Image, "in0 fader", 617, WORD(input[0].fader));
    row(Image, "in0 hpf", 618, WORD(input[0].hpfFreq), F);
    row(Image, "in0 hpf type", 620, WORD(input[0].hpfType));
    row(Image, "in0 lpf", 621, WORD(input[0].lpfFreq), F);
    row(Image, "in0 lpf type", 623, WORD(input[0].lpfType));
    row(Image, "in0 eq on", 624, WORD(input[0].eqOn));
    row(Image, "in0 gain 0", 625, WORD(input[0].eqGain[0]));
    row(Image, "in0 gain 3", 628, WORD(input[0].eqGain[3]));
    row(Image, "in0 q 0", 629, WORD(input[0].eqQ[0]));
    row(Image, "in0 q 3", 632, WORD(input[0].eqQ[3]));
    row(Image, "in0 freq 0", 633, WORD(input[0].eqFreq[0]), F);
    row(Image, "in0 freq 3", 639, WORD(input[0].eqFreq[3]), F);
    row(Image, "in0 low shelf", 641, WORD(input[0].lowShelf));
    row(Image, "in0 high shelf", 642, WORD(input[0].highShelf));
    row(Image, "in0 gate threshold", 643, WORD(input[0].gateThreshold));
    row(Image, "in0 gate release", 646, WORD(input[0].gateRelease));
    row(Image, "in0 gate on", 647, WORD(input[0].gateOn));
    row(Image, "in0 comp threshold", 648, WORD(input[0].compThreshold));
    row(Image, "in0 comp release", 651, WORD(input[0].compRelease));
    row(Image, "in0 comp on", 652, WORD(input[0].compOn));
    row(Image, "in0 delay", 653, WORD(input[0].delay));
    row(Image, "in0 phase", 654, WORD(input[0].phase));
    row(Image, "in27 fader", 1643, WORD(input[27].fader));
    row(Image, "in27 phase", 1680, WORD(input[27].phase));
    // An effect block is 26 bytes, so FX4 starts at 1681 + 3 * 26 = 1759.
    row(Image, "fx1 fader", 1681, WORD(fx[0].fader));
    row(Image, "fx1 hpf", 1682, WORD(fx[0].hpfFreq), F);
    row(Image, "fx1 high shelf", 1706, WORD(fx[0].highShelf));
    row(Image, "fx4 fader", 1759, WORD(fx[3].fader));
    row(Image, "fx4 freq 3", 1781, WORD(fx[3].eqFreq[3]), F);
    row(Image, "fx4 high shelf", 1784, WORD(fx[3].highShelf));
    // Sub blocks take 75 bytes: the eighth starts at 1785 + 7 * 75 = 2310.
    row(Image, "sub1 fader", 1785, WORD(output[0].fader));
    row(Image, "sub1 hpf", 1786, WORD(output[0].hpfFreq), F);
    row(Image, "sub1 hpf type", 1788, WORD(output[0].hpfType));
    row(Image, "sub1 lpf", 1789, WORD(output[0].lpfFreq), F);
    row(Image, "sub1 lpf type", 1791, WORD(output[0].lpfType));
    row(Image, "sub1 eq on", 1792, WORD(output[0].eqOn));
    row(Image, "sub1 gain 0", 1793, WORD(output[0].eqGain[0]));
    row(Image, "sub1 gain 14", 1807, WORD(output[0].eqGain[14]));
    row(Image, "sub1 q 0", 1808, WORD(output[0].eqQ[0]));
    row(Image, "sub1 q 14", 1822, WORD(output[0].eqQ[14]));
    row(Image, "sub1 freq 0", 1823, WORD(output[0].eqFreq[0]), F);
    row(Image, "sub1 freq 14", 1851, WORD(output[0].eqFreq[14]), F);
    row(Image, "sub1 comp threshold", 1853, WORD(output[0].compThreshold));
    row(Image, "sub1 comp on", 1857, WORD(output[0].compOn));
    row(Image, "sub1 delay", 1858, WORD(output[0].delayL));
    row(Image, "sub1 phase", 1859, WORD(output[0].phase));
    row(Image, "sub8 fader", 2310, WORD(output[7].fader));
    row(Image, "sub8 phase", 2384, WORD(output[7].phase));
    row(Image, "aux1 fader", 2385, WORD(output[8].fader));
    row(Image, "aux1 freq 14", 2451, WORD(output[8].eqFreq[14]), F);
    row(Image, "aux1 phase", 2453, WORD(output[8].phase));
    row(Image, "aux2 fader", 2454, WORD(output[9].fader));
    row(Image, "aux2 phase", 2522, WORD(output[9].phase));
    // The main block has a second delay and a balance on top of what a sub has, which makes 77
    // bytes, up to 2599.
    row(Image, "main fader", 2523, WORD(output[10].fader));
    row(Image, "main comp threshold", 2591, WORD(output[10].compThreshold));
    row(Image, "main comp on", 2595, WORD(output[10].compOn));
    row(Image, "main delay L", 2596, WORD(output[10].delayL));
    row(Image, "main delay R", 2597, WORD(output[10].delayR));
    row(Image, "main phase", 2598, WORD(output[10].phase));
    row(Image, "main balance", 2599, WORD(output[10].balance));
    // Five bytes per effect: user program, effect type and three slots. FX4 starts at 2600 + 3 * 5
    // = 2615.
    row(Image, "fx1 user program", 2600, WORD(fx[0].userProgram));
    row(Image, "fx1 effect type", 2601, WORD(fx[0].effectType));
    row(Image, "fx1 slot 0", 2602, WORD(fx[0].fxParam[0]));
    row(Image, "fx1 slot 1", 2603, WORD(fx[0].fxParam[1]));
    row(Image, "fx4 user program", 2615, WORD(fx[3].userProgram));
    row(Image, "fx4 effect type", 2616, WORD(fx[3].effectType));
    // In a layout of zeros the effect type is 0, and for FX4 type 0 ties the slots to parameters
    // 6, 1 and 7.
    row(Image, "fx4 slot 0", 2617, WORD(fx[3].fxParam[6]));
    row(Image, "fx4 slot 1", 2618, WORD(fx[3].fxParam[1]));
    row(Image, "fx4 slot 2", 2619, WORD(fx[3].fxParam[7]));
    // Nine bands per equaliser: band 7 of number 3 is at 2620 + 3 * 9 + 7 = 2654.
    row(Image, "geq 0/0", 2620, WORD(geqGain[0][0]));
    row(Image, "geq 3/7", 2654, WORD(geqGain[3][7]));
    row(Image, "geq 11/8", 2727, WORD(geqGain[11][8]));
    row(Image, "geq insert 0", 2728, WORD(geqInsert[0]));
    row(Image, "geq insert 11", 2739, WORD(geqInsert[11]));

    // State dump.
    row(Dump, "preset", 0, WORD(currentPreset));
    row(Dump, "foot switch 1", 1, WORD(footSwitch1));
    row(Dump, "foot switch 2", 2, WORD(footSwitch2));
    row(Dump, "play mode", 3, WORD(mp3PlayMode));
    row(Dump, "record device", 4, WORD(recordDevice));
    row(Dump, "play device", 5, WORD(playDevice));
    // Mutes of 28 inputs, 4 effects and 11 outputs fill 6 to 48. The pfl bytes follow in the same
    // order from 49 to 91.
    row(Dump, "mute 0", 6, WORD(input[0].mute));
    row(Dump, "mute 27", 33, WORD(input[27].mute));
    row(Dump, "mute fx1", 34, WORD(fx[0].mute));
    row(Dump, "mute fx4", 37, WORD(fx[3].mute));
    row(Dump, "mute sub1", 38, WORD(output[0].mute));
    row(Dump, "mute main", 48, WORD(output[10].mute));
    row(Dump, "pfl 0", 49, WORD(input[0].pfl));
    row(Dump, "pfl fx1", 77, WORD(fx[0].pfl));
    row(Dump, "pfl main", 91, WORD(output[10].pfl));
    row(Dump, "gain 0", 102, WORD(input[0].gain));
    row(Dump, "gain 25", 127, WORD(input[25].gain));
    row(Dump, "phantom 0", 128, WORD(input[0].phantom48v));
    row(Dump, "phantom 23", 151, WORD(input[23].phantom48v));
    row(Dump, "aux send 0/0", 152, WORD(input[0].auxSend[0]));
    row(Dump, "aux send 0/1", 153, WORD(input[0].auxSend[1]));
    row(Dump, "aux send 27/1", 207, WORD(input[27].auxSend[1]));
    row(Dump, "aux send fx1/0", 208, WORD(fx[0].auxSend[0]));
    row(Dump, "aux send fx4/1", 215, WORD(fx[3].auxSend[1]));
    row(Dump, "aux post 0/0", 216, WORD(input[0].auxPostFader[0]));
    row(Dump, "aux post 27/1", 271, WORD(input[27].auxPostFader[1]));
    row(Dump, "aux post fx1/0", 272, WORD(fx[0].auxPostFader[0]));
    row(Dump, "aux post fx4/1", 279, WORD(fx[3].auxPostFader[1]));
    row(Dump, "route sub 0/0", 280, WORD(input[0].routeSub[0]));
    row(Dump, "route sub 0/7", 287, WORD(input[0].routeSub[7]));
    row(Dump, "route sub 27/7", 503, WORD(input[27].routeSub[7]));
    row(Dump, "sub send fx1/0", 504, WORD(fx[0].subSend[0]));
    row(Dump, "sub send fx4/7", 535, WORD(fx[3].subSend[7]));
    // Here the four sends of one input stand together: send 3 of input 26 is at 536 + 4 * 26 + 3 =
    // 643.
    row(Dump, "fx send 0 of 0", 536, WORD(input[0].fxSend[0]));
    row(Dump, "fx send 3 of 0", 539, WORD(input[0].fxSend[3]));
    row(Dump, "fx send 0 of 1", 540, WORD(input[1].fxSend[0]));
    row(Dump, "fx send 3 of 26", 643, WORD(input[26].fxSend[3]));
    row(Dump, "pan 0", 644, WORD(input[0].pan));
    row(Dump, "pan 26", 670, WORD(input[26].pan));
    // The dump alternates left and right: the right route of input 27 is at 671 + 2 * 27 + 1 =
    // 726. The effects keep the pairs but use just the first byte, so the main send of FX4 is at
    // 727 + 2 * 3 = 733.
    row(Dump, "route L 0", 671, WORD(input[0].routeL));
    row(Dump, "route R 0", 672, WORD(input[0].routeR));
    row(Dump, "route R 27", 726, WORD(input[27].routeR));
    row(Dump, "main send fx1", 727, WORD(fx[0].mainSend));
    row(Dump, "main send fx4", 733, WORD(fx[3].mainSend));
    row(Dump, "route L sub1", 735, WORD(output[0].routeL));
    row(Dump, "route R sub1", 736, WORD(output[0].routeR));
    row(Dump, "route R sub8", 750, WORD(output[7].routeR));
    row(Dump, "geq 0/0", 751, WORD(geqGain[0][0]));
    row(Dump, "geq 3/7", 785, WORD(geqGain[3][7]));
    row(Dump, "geq 11/8", 858, WORD(geqGain[11][8]));
    row(Dump, "geq insert 0", 859, WORD(geqInsert[0]));
    row(Dump, "geq insert 11", 870, WORD(geqInsert[11]));
    // The order differs from the image: both filter frequencies come before both types, each band
    // keeps gain, Q and frequency together in four bytes, and the compressor precedes the gate.
    // Band 3 starts at 879 + 3 * 4 = 891.
    row(Dump, "in0 fader", 871, WORD(input[0].fader));
    row(Dump, "in0 hpf", 872, WORD(input[0].hpfFreq), F);
    row(Dump, "in0 lpf", 874, WORD(input[0].lpfFreq), F);
    row(Dump, "in0 hpf type", 876, WORD(input[0].hpfType));
    row(Dump, "in0 lpf type", 877, WORD(input[0].lpfType));
    row(Dump, "in0 eq on", 878, WORD(input[0].eqOn));
    row(Dump, "in0 gain 0", 879, WORD(input[0].eqGain[0]));
    row(Dump, "in0 q 0", 880, WORD(input[0].eqQ[0]));
    row(Dump, "in0 freq 0", 881, WORD(input[0].eqFreq[0]), F);
    row(Dump, "in0 gain 3", 891, WORD(input[0].eqGain[3]));
    row(Dump, "in0 q 3", 892, WORD(input[0].eqQ[3]));
    row(Dump, "in0 freq 3", 893, WORD(input[0].eqFreq[3]), F);
    row(Dump, "in0 low shelf", 895, WORD(input[0].lowShelf));
    row(Dump, "in0 high shelf", 896, WORD(input[0].highShelf));
    row(Dump, "in0 comp threshold", 897, WORD(input[0].compThreshold));
    row(Dump, "in0 comp on", 901, WORD(input[0].compOn));
    row(Dump, "in0 gate threshold", 902, WORD(input[0].gateThreshold));
    row(Dump, "in0 gate hold", 904, WORD(input[0].gateHold));
    row(Dump, "in0 gate on", 906, WORD(input[0].gateOn));
    row(Dump, "in0 delay", 907, WORD(input[0].delay));
    row(Dump, "in0 phase", 908, WORD(input[0].phase));
    row(Dump, "in27 fader", 1897, WORD(input[27].fader));
    row(Dump, "in27 phase", 1934, WORD(input[27].phase));
    // An effect block is 38 bytes wide here, though its last 12 are ignored: FX4 starts at 1935 +
    // 3 * 38 = 2049.
    row(Dump, "fx1 fader", 1935, WORD(fx[0].fader));
    row(Dump, "fx1 hpf", 1936, WORD(fx[0].hpfFreq), F);
    row(Dump, "fx1 hpf type", 1940, WORD(fx[0].hpfType));
    row(Dump, "fx1 high shelf", 1960, WORD(fx[0].highShelf));
    row(Dump, "fx4 fader", 2049, WORD(fx[3].fader));
    row(Dump, "fx4 high shelf", 2074, WORD(fx[3].highShelf));
    row(Dump, "sub1 fader", 2087, WORD(output[0].fader));
    row(Dump, "sub1 hpf", 2088, WORD(output[0].hpfFreq), F);
    row(Dump, "sub1 lpf", 2090, WORD(output[0].lpfFreq), F);
    row(Dump, "sub1 hpf type", 2092, WORD(output[0].hpfType));
    row(Dump, "sub1 lpf type", 2093, WORD(output[0].lpfType));
    row(Dump, "sub1 eq on", 2094, WORD(output[0].eqOn));
    row(Dump, "sub1 gain 0", 2095, WORD(output[0].eqGain[0]));
    row(Dump, "sub1 q 0", 2096, WORD(output[0].eqQ[0]));
    row(Dump, "sub1 freq 0", 2097, WORD(output[0].eqFreq[0]), F);
    row(Dump, "sub1 gain 14", 2151, WORD(output[0].eqGain[14]));
    row(Dump, "sub1 q 14", 2152, WORD(output[0].eqQ[14]));
    row(Dump, "sub1 freq 14", 2153, WORD(output[0].eqFreq[14]), F);
    row(Dump, "sub1 comp threshold", 2155, WORD(output[0].compThreshold));
    row(Dump, "sub1 comp on", 2159, WORD(output[0].compOn));
    row(Dump, "sub1 delay", 2160, WORD(output[0].delayL));
    row(Dump, "sub1 phase", 2161, WORD(output[0].phase));
    row(Dump, "sub8 fader", 2612, WORD(output[7].fader));
    row(Dump, "sub8 phase", 2686, WORD(output[7].phase));
    // Aux blocks keep compressor and delay, so unlike in the image they are as long as a sub's:
    // aux2 starts at 2687 + 75 = 2762.
    row(Dump, "aux1 fader", 2687, WORD(output[8].fader));
    row(Dump, "aux1 comp on", 2759, WORD(output[8].compOn));
    row(Dump, "aux2 fader", 2762, WORD(output[9].fader));
    row(Dump, "aux2 delay", 2835, WORD(output[9].delayL));
    row(Dump, "aux2 phase", 2836, WORD(output[9].phase));
    row(Dump, "main fader", 2837, WORD(output[10].fader));
    row(Dump, "main comp threshold", 2905, WORD(output[10].compThreshold));
    row(Dump, "main comp on", 2909, WORD(output[10].compOn));
    // The balance comes before the delays here, while the image puts it behind the phase.
    row(Dump, "main balance", 2910, WORD(output[10].balance));
    row(Dump, "main delay L", 2911, WORD(output[10].delayL));
    row(Dump, "main delay R", 2912, WORD(output[10].delayR));
    row(Dump, "main phase", 2913, WORD(output[10].phase));
    row(Dump, "fx1 user program", 2914, WORD(fx[0].userProgram));
    row(Dump, "fx1 effect type", 2915, WORD(fx[0].effectType));
    row(Dump, "fx1 slot 0", 2916, WORD(fx[0].fxParam[0]));
    row(Dump, "fx1 slot 1", 2917, WORD(fx[0].fxParam[1]));
    row(Dump, "fx4 user program", 2929, WORD(fx[3].userProgram));
    row(Dump, "fx4 effect type", 2930, WORD(fx[3].effectType));
    row(Dump, "fx4 slot 0", 2931, WORD(fx[3].fxParam[6]));
    row(Dump, "fx4 slot 1", 2932, WORD(fx[3].fxParam[1]));
    row(Dump, "fx4 slot 2", 2933, WORD(fx[3].fxParam[7]));
}

void TestPreset::offsets()
{
    QFETCH(int, layout);
    QFETCH(int, offset);
    QFETCH(bool, freq);
    QFETCH(quintptr, word);
    int *target = reinterpret_cast<int *>(word);
    // Each marker exposes a way to get the bytes wrong: 0x1234 changes when its two bytes are
    // swapped, and 0xAB would turn negative if read as a signed char.
    const int marker = freq ? 0x1234 : 0xAB;

    // Reading: a lone marker in an empty layout lands in exactly this word.
    QByteArray bytes(layoutSize(layout), char(0));
    if (freq) {
        bytes[offset] = char(0x12);
        bytes[offset + 1] = char(0x34);
    } else {
        bytes[offset] = char(0xAB);
    }
    QVERIFY(parse(layout, bytes));
    QCOMPARE(*target, marker);

    // The writing half needs buildPresetImage(), which makes images and not dumps.
    if (layout != Image)
        return;
    // Writing: the word appears at this offset and nowhere else.
    clear();
    *target = marker;
    QCOMPARE(buildPresetImage(), bytes);
}

void TestPreset::imageRoundTripRestoresEveryCarriedWord()
{
    // Over 17 rounds every processor sees every known effect type.
    for (int round = 0; round <= EffectProgramBlock::LastKnownType; ++round) {
        // A seed per round keeps the rounds different yet repeatable. The negative lo keeps each
        // value small enough to survive the trip through bytes.
        QRandomGenerator rng{quint32(1000 + round)};
        fillModel(rng, -1, 0);
        // The random types give way to known ones, with the effects five types apart. In round 10
        // they get 10, 15, 3 and 8, the last two being 20 and 25 modulo 17.
        for (int f = 0; f < FxCount; ++f)
            fx[f].effectType = (round + 5 * f) % (EffectProgramBlock::LastKnownType + 1);
        // Taken after the types are set and before the model is overwritten. written is the
        // reference for the words an image carries, before for those it must leave alone.
        const QByteArray written = modelBytes();
        const QByteArray image = buildPresetImage();
        QCOMPARE(image.size(), PresetImageSize);

        // Something else entirely in the model, then read the image back.
        fillModel(rng, 100000, 200000);
        const QByteArray before = modelBytes();
        QVERIFY(parsePresetImage(image));

        const int *old = reinterpret_cast<const int *>(written.constData());
        const int inWords = recordWordCount<InputChannelRecord>();
        const int fxWords = recordWordCount<FxChannelRecord>();
        const int outWords = recordWordCount<OutputChannelRecord>();
        // Finds a word in the written snapshot by skipping the groups ahead of it: effects start
        // behind the inputs, outputs behind inputs and effects.
        auto writtenValue = [&](int kind, int index, int w) {
            if (kind == 0)
                return old[index * inWords + w];
            if (kind == 1)
                return old[InputCount * inWords + index * fxWords + w];
            return old[InputCount * inWords + FxCount * fxWords + index * outWords + w];
        };
        const QVector<Word> bad = mismatches(Image, before, writtenValue);
        QVERIFY2(bad.isEmpty(), qPrintable(QStringLiteral("round %1: ").arg(round) + describe(bad)));

        // In modelBytes() the equaliser gains and inserts follow the records, so the size of the
        // three groups in bytes is where they begin.
        const int geqOffset = (InputCount * inWords + FxCount * fxWords + OutputCount * outWords) * int(sizeof(int));
        QCOMPARE(modelBytes().mid(geqOffset, int(sizeof geqGain + sizeof geqInsert)),
                 written.mid(geqOffset, int(sizeof geqGain + sizeof geqInsert)));
        // Ties the computed offset to a real field. Were it wrong, the two slices above could
        // still agree about other bytes.
        QCOMPARE(geqGain[3][7], reinterpret_cast<const int *>(written.constData() + geqOffset)[3 * GeqBands + 7]);
        // The device-state fields are not part of an image.
        QCOMPARE(modelBytes().mid(geqOffset + int(sizeof geqGain + sizeof geqInsert)),
                 before.mid(geqOffset + int(sizeof geqGain + sizeof geqInsert)));
    }
}

void TestPreset::dumpLeavesUncarriedWordsAlone()
{
    QRandomGenerator rng(77);
    for (int round = 0; round < 20; ++round) {
        fillModel(rng, 100000, 200000);
        // fillModel() doesn't touch selectedChannel, so it gets a value of its own for the check
        // below.
        selectedChannel = 123456;
        const QByteArray before = modelBytes();
        QVERIFY(parseStateDump(randomBytes(rng, StateDumpSize)));
        // Carried words now hold bytes (or 16-bit frequencies); compare
        // each with itself so only "is it a byte" remains to be checked.
        auto fromDump = [](int kind, int index, int w) {
            // A carried word that the parser skipped still holds 100000 or more. It turns into -1
            // here and so shows up as a mismatch.
            const int v = kind == 0 ? recordWords(input[index])[w]
                        : kind == 1 ? recordWords(fx[index])[w]
                                    : recordWords(output[index])[w];
            return v >= 0 && v <= 0xFFFF ? v : -1;
        };
        const QVector<Word> bad = mismatches(Dump, before, fromDump);
        QVERIFY2(bad.isEmpty(), qPrintable(describe(bad)));
        QCOMPARE(selectedChannel, 123456);
        // linkPartner got 100000 or more from fillModel(), and a byte or 16-bit value from the
        // dump would be far below that.
        for (int i = 0; i < InputCount; ++i)
            QVERIFY(input[i].linkPartner >= 100000);
    }
}

void TestPreset::ignoredBytesChangeNothing_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<int>>("offsets");
    QList<int> dump;
    // The ten bytes between the last pfl and the first gain.
    for (int k = 92; k <= 101; ++k)
        dump << k;
    for (int f = 0; f < FxCount; ++f) {
        // The tail of each 38-byte effect block, for FX1 the bytes 1961 to 1972. The byte behind
        // each main send joins the list below, for FX1 that is 728.
        for (int k = 26; k <= 37; ++k)
            dump << 1935 + 38 * f + k;
        dump << 727 + 2 * f + 1;
    }
    QTest::newRow("dump") << int(Dump) << dump;
    QTest::newRow("image right pass of effects") << int(Image) << QList<int>{578, 579, 580, 581};
    // With effect type 0 the third slot of FX1-FX3 is unused.
    QTest::newRow("image unused slot") << int(Image) << QList<int>{2604, 2609, 2614};
    QTest::newRow("dump unused slot") << int(Dump) << QList<int>{2918, 2923, 2928};
}

void TestPreset::ignoredBytesChangeNothing()
{
    QFETCH(int, layout);
    QFETCH(QList<int>, offsets);
    QByteArray bytes(layoutSize(layout), char(0));
    // Parsing zeros first gives the baseline. It also sets effect type 0, which the unused slot
    // rows depend on.
    QVERIFY(parse(layout, bytes));
    const QByteArray plain = modelBytes();
    for (int k : offsets)
        bytes[k] = char(0xFF);
    QVERIFY(parse(layout, bytes));
    QCOMPARE(modelBytes(), plain);
}

void TestPreset::programBlock_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("fxIndex");
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("params"); // fxParam index per slot, -1 unused
    struct Row {
        int fxIndex;
        int type;
        QList<int> params;
    };
    // The types sit at the edges of the mapping: FX1 to FX3 move from parameters 0 and 1 to 2 and
    // 3 at type 9, and to 4 and 5 at type 13, while FX4 has a mapping of its own. Types 17 and 255
    // are unknown and use no slot.
    const QList<Row> rows = {
        {0, 0, {0, 1, -1}},   {0, 8, {0, 1, -1}},   {0, 9, {2, 3, -1}},   {1, 10, {2, 3, -1}},
        {2, 12, {2, 3, -1}},  {0, 13, {4, 5, -1}},  {2, 16, {4, 5, -1}},  {1, 17, {-1, -1, -1}},
        {0, 255, {-1, -1, -1}}, {3, 0, {6, 1, 7}},  {3, 5, {6, 1, 7}},    {3, 10, {6, 1, 7}},
        {3, 6, {6, 2, 3}},    {3, 9, {6, 2, 3}},    {3, 16, {6, 2, 3}},   {3, 11, {4, 5, -1}},
        {3, 15, {4, 5, -1}},  {3, 17, {-1, -1, -1}},
    };
    for (int layout : {int(Image), int(Dump)})
        for (const Row &r : rows)
            QTest::addRow("%s FX%d type %d", layout == Image ? "image" : "dump", r.fxIndex + 1, r.type)
                << layout << r.fxIndex << r.type << r.params;
}

void TestPreset::programBlock()
{
    QFETCH(int, layout);
    QFETCH(int, fxIndex);
    QFETCH(int, type);
    QFETCH(QList<int>, params);
    // For FX4 in an image this gives 2600 + 5 * 3 = 2615.
    const int base = (layout == Image ? 2600 : 2914) + 5 * fxIndex;
    QByteArray bytes(layoutSize(layout), char(0));
    bytes[base] = char(21);
    bytes[base + 1] = char(type);
    bytes[base + 2] = char(11);
    bytes[base + 3] = char(22);
    bytes[base + 4] = char(33);
    // 99 is neither 0 nor one of the slot values, so a parameter written by mistake shows.
    for (int f = 0; f < FxCount; ++f)
        for (int &p : fx[f].fxParam)
            p = 99;
    QVERIFY(parse(layout, bytes));
    QCOMPARE(fx[fxIndex].userProgram, 21);
    QCOMPARE(fx[fxIndex].effectType, type);
    int expected[8] = {99, 99, 99, 99, 99, 99, 99, 99};
    const int slotValues[3] = {11, 22, 33};
    // For FX4 with type 0 the slots go to 6, 1 and 7, so expected becomes 99, 22, 99, 99, 99, 99,
    // 11, 33.
    for (int slot = 0; slot < 3; ++slot)
        if (params[slot] >= 0)
            expected[params[slot]] = slotValues[slot];
    for (int n = 0; n < 8; ++n)
        QCOMPARE(fx[fxIndex].fxParam[n], expected[n]);

    // Writing the same model gives the same block, unused slots as 0.
    if (layout == Image) {
        // The unused parameters still hold 99 in the model, so a 0 in a slot shows that none of
        // them was copied into it.
        const QByteArray block = buildPresetImage().mid(base, 5);
        QCOMPARE(int(quint8(block[0])), 21);
        QCOMPARE(int(quint8(block[1])), type);
        for (int slot = 0; slot < 3; ++slot)
            QCOMPARE(int(quint8(block[2 + slot])), params[slot] >= 0 ? slotValues[slot] : 0);
    }
}

void TestPreset::userProgramByteOnly_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("image") << int(Image);
    QTest::newRow("dump") << int(Dump);
}

void TestPreset::userProgramByteOnly()
{
    QFETCH(int, layout);
    const int base = layout == Image ? 2600 : 2914;
    QByteArray bytes(layoutSize(layout), char(0));
    bytes[base + 5] = char(20);  // FX2
    bytes[base + 6] = char(3);
    // Neither field is carried by a layout, so the values placed here have to survive the parse.
    fx[1].reserved47 = 4711;
    fx[1].meterL = 55;
    QVERIFY(parse(layout, bytes));
    QCOMPARE(fx[1].userProgram, 20);
    QCOMPARE(fx[1].effectType, 3);
    QCOMPARE(fx[1].reserved47, 4711);
    QCOMPARE(fx[1].meterL, 55);
}

void TestPreset::unknownEffectTypeStillGivesAFullImage()
{
    // 20 is above LastKnownType, so none of the 77s may reach the image. Program 30 and type 20
    // are 1e and 14 in hex, and three zero slots follow them.
    fx[1].effectType = 20;
    fx[1].userProgram = 30;
    for (int &p : fx[1].fxParam)
        p = 77;
    // This is the last byte of the image, 2739. Finding it in place shows that the unknown type
    // neither shortened its block nor shifted what comes after.
    geqInsert[11] = 9;
    const QByteArray image = buildPresetImage();
    QCOMPARE(image.size(), PresetImageSize);
    QCOMPARE(image.mid(2605, 5), QByteArray::fromHex("1e14000000"));
    QCOMPARE(int(image[2739]), 9);

    // Its own reader takes it back, the parameters stay as they were.
    for (int &p : fx[1].fxParam)
        p = 5;
    QVERIFY(parsePresetImage(image));
    QCOMPARE(fx[1].effectType, 20);
    QCOMPARE(fx[1].fxParam[0], 5);
    QCOMPARE(geqInsert[11], 9);
}

void TestPreset::unusedSlotsAreWrittenAsZero()
{
    for (int f = 0; f < FxCount; ++f) {
        // Parameter n of effect f gets 10 * f + n + 1, so a value tells its origin: parameters 2
        // and 3 of FX3 are 23 and 24, or 17 and 18 in hex.
        fx[f].effectType = 12;
        for (int n = 0; n < 8; ++n)
            fx[f].fxParam[n] = 10 * f + n + 1;
    }
    const QByteArray image = buildPresetImage();
    // FX1-FX3 type 12: Echo-Delay and Echo-Repeat, third slot 0.
    QCOMPARE(image.mid(2600, 5), QByteArray::fromHex("000c030400"));
    QCOMPARE(image.mid(2610, 5), QByteArray::fromHex("000c171800"));
    // FX4 type 12: Frequence and Depth.
    QCOMPARE(image.mid(2615, 5), QByteArray::fromHex("000c232400"));
    // Words above a byte travel as their low byte only.
    clear();
    input[0].gain = 0x1FF;
    // A frequency keeps two bytes, so 0x12345 goes out as 23 45.
    input[0].hpfFreq = 0x12345;
    const QByteArray wide = buildPresetImage();
    QCOMPARE(int(quint8(wide[0])), 0xFF);
    QCOMPARE(wide.mid(618, 2), QByteArray::fromHex("2345"));
}

void TestPreset::badSizesAreRefused_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("accepted");
    // An image has to match its size exactly, so one byte less, one byte more and the size of a
    // dump are all refused. A dump is refused below 2934, while surplus bytes behind it are
    // accepted.
    QTest::newRow("image empty") << int(Image) << 0 << false;
    QTest::newRow("image 1") << int(Image) << 1 << false;
    QTest::newRow("image 2737") << int(Image) << 2737 << false;
    QTest::newRow("image 2739") << int(Image) << 2739 << false;
    QTest::newRow("image 2740") << int(Image) << 2740 << true;
    QTest::newRow("image 2741") << int(Image) << 2741 << false;
    QTest::newRow("image 2934") << int(Image) << 2934 << false;
    QTest::newRow("image double") << int(Image) << 5480 << false;
    QTest::newRow("dump empty") << int(Dump) << 0 << false;
    QTest::newRow("dump 1") << int(Dump) << 1 << false;
    QTest::newRow("dump 2740") << int(Dump) << 2740 << false;
    QTest::newRow("dump 2933") << int(Dump) << 2933 << false;
    QTest::newRow("dump 2934") << int(Dump) << 2934 << true;
    QTest::newRow("dump 2935") << int(Dump) << 2935 << true;
    QTest::newRow("dump 6000") << int(Dump) << 6000 << true;
}

void TestPreset::badSizesAreRefused()
{
    QFETCH(int, layout);
    QFETCH(int, size);
    QFETCH(bool, accepted);
    QRandomGenerator rng{quint32(size)};
    fillModel(rng, 100000, 200000);
    // A refusal has to come before the first write, since the snapshot must match in full
    // afterwards. The error text must also name the size that was passed.
    const QByteArray before = modelBytes();
    QString error;
    QCOMPARE(parse(layout, QByteArray(size, char(0x55)), &error), accepted);
    if (accepted) {
        QVERIFY(error.isEmpty());
        QVERIFY(modelBytes() != before);
        QCOMPARE(input[0].fader, 0x55);
    } else {
        QVERIFY(error.contains(QString::number(size)));
        QCOMPARE(modelBytes(), before);
    }
    // Runs once more without an error pointer: the result must not depend on having one.
    QVERIFY(parse(layout, QByteArray(size, char(0x55))) == accepted);
}

void TestPreset::randomBytesNeverCrash()
{
    QRandomGenerator rng(4242);
    for (int round = 0; round < 3000; ++round) {
        int size;
        // A quarter of the rounds use the image size, a quarter 2934 to 2936, and the rest a size
        // from 0 to 5999, so each reader meets sizes it accepts and sizes it refuses.
        switch (rng.bounded(4)) {
        case 0: size = PresetImageSize; break;
        case 1: size = StateDumpSize + rng.bounded(3); break;
        default: size = rng.bounded(6000); break;
        }
        const QByteArray bytes = randomBytes(rng, size);
        // Both readers get the same bytes. 2740 is too short for a dump and 2934 too long for an
        // image, so at most one of them accepts.
        QCOMPARE(parsePresetImage(bytes), size == PresetImageSize);
        QCOMPARE(parseStateDump(bytes), size >= StateDumpSize);
        for (int f = 0; f < FxCount; ++f) {
            // Holds after a refusal too, because the model then keeps what an earlier round or
            // init() left in it.
            QVERIFY(fx[f].effectType >= 0 && fx[f].effectType <= 255);
            QVERIFY(fx[f].userProgram >= 0 && fx[f].userProgram <= 255);
        }
        // The types in a random image are mostly unknown ones, so this also builds images for
        // effects that use no slot.
        if (size == PresetImageSize && round % 10 == 0)
            QCOMPARE(buildPresetImage().size(), PresetImageSize);
    }
}

K47M_TEST_MAIN(TestPreset)
#include "tst_preset.moc"
