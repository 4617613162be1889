#pragma once

#include <QByteArray>
#include <QString>

// The program's single copy of the mixer state: plain process-wide data that
// every page reads and writes directly in the GUI thread. Words hold the
// mixer's own integer codes; the word order of each record is fixed.

// Channel numbers 0-42 select a record; 43-54 the graphic equalisers.
namespace MixerChannel {
constexpr int FirstMono = 0;
constexpr int LastMono = 23;
constexpr int FirstStereo = 24;
constexpr int LastStereo = 25;
constexpr int Digital = 26;
constexpr int FxReturn = 27;
constexpr int FirstFx = 28;
constexpr int LastFx = 31;
constexpr int FirstSub = 32;
constexpr int LastSub = 39;
constexpr int FirstAux = 40;
constexpr int LastAux = 41;
constexpr int Main = 42;
constexpr int FirstGeq = 43;
constexpr int LastGeq = 54;
constexpr int Count = 43;
// The foot switches' channel bytes: switch 1 serves FX1-FX2, switch 2 FX3-FX4.
constexpr int FootSwitch1 = FirstFx;
constexpr int FootSwitch2 = FirstFx + 2;
// The system channel of the mixer's twelve preset memories: store, recall.
constexpr int PresetMemory = 243;

constexpr bool isInput(int ch) { return ch >= 0 && ch <= FxReturn; }
constexpr bool isFx(int ch) { return ch >= FirstFx && ch <= LastFx; }
constexpr bool isOutput(int ch) { return ch >= FirstSub && ch <= Main; }
}

constexpr int SwitchOn = 127;
constexpr int SwitchOff = 0;
// A click's new switch word: any stored value other than 0 counts as on.
constexpr int toggled(int word) { return word == 0 ? SwitchOn : SwitchOff; }
constexpr int FaderZeroDb = 190;
constexpr int FaderMax = 250;
constexpr int EqGainZero = 120;
constexpr int FreqIndexMax = 2855;
constexpr int PanCentre = 100;

struct InputChannelRecord {
    int mute;              // 0
    int pfl;               // 1
    int phantom48v;        // 2
    int gain;              // 3
    int fader;             // 4
    int hpfFreq;           // 5
    int lpfFreq;           // 6
    int hpfType;           // 7
    int lpfType;           // 8
    int eqOn;              // 9: 0 in, 1 bypassed
    int eqGain[5];         // 10-14
    int eqQ[5];            // 15-19
    int eqFreq[5];         // 20-24
    int lowShelf;          // 25
    int highShelf;         // 26
    int reserved27[3];     // 27-29
    int gateThreshold;     // 30
    int gateAttack;        // 31
    int gateHold;          // 32
    int gateRelease;       // 33
    int gateOn;            // 34
    int compThreshold;     // 35
    int compRatio;         // 36
    int compAttack;        // 37
    int compRelease;       // 38
    int compOn;            // 39
    int delay;             // 40
    int phase;             // 41
    int pan;               // 42
    int fxSend[4];         // 43-46
    int auxPostFader[2];   // 47-48
    int auxSend[2];        // 49-50
    int routeL;            // 51
    int routeR;            // 52
    int routeSub[8];       // 53-60
    int linkPartner;       // 61
    int meterL;            // 62
    int meterR;            // 63
};

struct FxChannelRecord {
    int mute;              // 0
    int pfl;               // 1
    int fader;             // 2
    int hpfFreq;           // 3
    int lpfFreq;           // 4
    int hpfType;           // 5
    int lpfType;           // 6
    int eqOn;              // 7
    int eqGain[5];         // 8-12
    int eqQ[5];            // 13-17
    int eqFreq[5];         // 18-22
    int lowShelf;          // 23
    int highShelf;         // 24
    int auxSend[2];        // 25-26
    int auxPostFader[2];   // 27-28
    int mainSend;          // 29
    int subSend[8];        // 30-37
    int fxParam[8];        // 38-45
    int effectType;        // 46: program 1-16
    int reserved47;        // 47
    int userProgram;       // 48: user memory number
    int meterL;            // 49
    int meterR;            // 50
};

struct OutputChannelRecord {
    int mute;              // 0
    int pfl;               // 1
    int reserved2;         // 2
    int balance;           // 3
    int reserved4;         // 4
    int fader;             // 5
    int hpfFreq;           // 6
    int lpfFreq;           // 7
    int hpfType;           // 8
    int lpfType;           // 9
    int eqOn;              // 10
    int eqGain[15];        // 11-25
    int eqQ[15];           // 26-40
    int eqFreq[15];        // 41-55
    int phase;             // 56
    int delayL;            // 57
    int delayR;            // 58
    int compThreshold;     // 59
    int compRatio;         // 60
    int compAttack;        // 61
    int compRelease;       // 62
    int compOn;            // 63
    int freqShift;         // 64
    int routeL;            // 65
    int routeR;            // 66
    int meterL;            // 67
    int meterR;            // 68
};

static_assert(sizeof(InputChannelRecord) == 64 * sizeof(int), "input record is 64 words");
static_assert(sizeof(FxChannelRecord) == 51 * sizeof(int), "effect record is 51 words");
static_assert(sizeof(OutputChannelRecord) == 69 * sizeof(int), "output record is 69 words");

// Word access for the codecs that copy whole runs of a record.
template <typename Record>
inline int *recordWords(Record &r) { return reinterpret_cast<int *>(&r); }
template <typename Record>
constexpr int recordWordCount() { return int(sizeof(Record) / sizeof(int)); }

namespace MixerModel {
constexpr int InputCount = 28;
constexpr int FxCount = 4;
constexpr int OutputCount = 11;
constexpr int GeqCount = 12;
constexpr int GeqBands = 9;
constexpr int LinkableOutputs = 10;

extern InputChannelRecord input[InputCount];
extern OutputChannelRecord output[OutputCount];
extern FxChannelRecord fx[FxCount];
extern QString deviceIp;
extern QString devicePort;
extern int geqGain[GeqCount][GeqBands];
extern int geqInsert[GeqCount];
extern int currentPreset;
extern int playDevice;
extern int recordDevice;
extern int footSwitch1;
extern int footSwitch2;
extern int mp3PlayMode;
extern int selectedChannel;
extern int outputLinked[LinkableOutputs];
extern float outputLinkRatio[LinkableOutputs];
extern QByteArray presetImage;
extern QString version;
extern QString modelTitle;
extern QString buildDate;

// Zeroes every number and empties the preset image (tests start from here;
// the main window then writes the start-up values).
void clear();
}
