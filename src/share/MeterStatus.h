#pragma once

#include <QByteArray>

// The meter and player status the mixer streams while connected: the body of
// an F5 report after its code byte. 16-bit values are big-endian.
namespace meterstatus {
constexpr int InputLeft = 0;        // inputs 0-27
constexpr int FxLeft = 28;          // effects 28-31
constexpr int OutputLeft = 32;      // outputs 32-42
constexpr int MasterLeft = 43;
constexpr int ReturnsRight = 44;    // inputs 24-27
constexpr int FxRight = 48;
constexpr int MainRight = 52;
constexpr int MasterRight = 53;
constexpr int MeterPartSize = 54;
constexpr int PlayerPresent = 54;
constexpr int PlayerStatus = 55;
constexpr int FileTotal = 56;
constexpr int FileNumber = 58;
constexpr int Time = 60;
constexpr int TotalTime = 62;
constexpr int RecordingNameLength = 62;
constexpr int PlayingNameLength = 64;
}

enum Mp3Status : int {
    Mp3Playing = 1,
    Mp3Paused = 2,
    Mp3Recording = 3,
    Mp3Stopped = 4,
};

// Stores the channel meters of a status payload in the model. A payload
// shorter than the meter part is refused and the model stays untouched.
bool storeMeterLevels(const QByteArray &payload);

// The player part of a status payload, read as far as the payload reaches;
// each has-flag says whether its field was there in full.
struct PlayerReport {
    bool hasPresent = false;
    int present = 0;
    bool hasStatus = false;
    int status = 0;
    bool hasFiles = false;
    int fileTotal = 0;
    int fileNumber = 0;
    bool hasTime = false;
    int time = 0;
    int totalTime = 0;      // not carried while recording
    bool hasSong = false;
    QByteArray song;        // UTF-8
};

PlayerReport parsePlayerReport(const QByteArray &payload);
