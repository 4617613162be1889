#pragma once

#include <QByteArray>

// Selector of encodeCommand: one user action or system request each.
enum CommandType : int {
    CmdSystem = -1,          // handshake, dump and block requests, F0
    CmdEqReset = 0,
    CmdHeartbeat = 1,
    CmdSpareRequest = 2,
    CmdPresetUpload = 3,
    CmdPresetRecall = 4,
    CmdPresetStore = 5,
    CmdMeterStart = 6,
    CmdMute = 7,
    CmdPfl = 8,
    CmdFader = 9,
    CmdEqBand = 10,
    CmdEqOn = 11,
    CmdGateValues = 12,
    CmdGateOn = 13,
    CmdCompValues = 14,
    CmdCompOn = 15,
    CmdLpfFreq = 16,
    CmdHpfFreq = 17,
    CmdGeqInsert = 18,
    CmdGeqBand = 19,
    CmdCopyChannel = 20,
    CmdLpfType = 21,
    CmdUnused22 = 22,
    CmdHpfType = 23,
    CmdUnused24 = 24,
    CmdGain = 25,
    CmdDelay = 26,
    CmdPhase = 27,
    CmdPan = 28,
    CmdPhantom = 29,
    CmdHighShelf = 30,
    CmdLowShelf = 31,
    CmdRouteL = 32,
    CmdFxParam = 33,
    CmdRouteR = 34,
    CmdAuxSend = 35,
    CmdAuxPrePost = 36,
    CmdRouteSub = 37,
    CmdFxSend = 38,
    CmdFreqShift = 39,
    CmdRecordDevice = 40,
    CmdPlayDevice = 41,
    CmdFootSwitch = 42,
    CmdUserProgram = 43,
    CmdEffectType = 44,
    CmdStoreEffect = 45,
    CmdPlayerPrevious = 46,
    CmdPlayerNext = 47,
    CmdPlayerPlayPause = 48,
    CmdPlayerRecord = 49,
    CmdPlayMode = 50,
    CmdOutputLink = 51,
    CmdLinkType = 52,
};

// The device's parameter ids: first byte of a parameter command and its echo.
enum ParamId : int {
    PidFader = 1,
    PidMute = 2,
    PidPfl = 3,
    PidHpfFreq = 4,
    PidLpfFreq = 5,
    PidHpfType = 6,
    PidLpfType = 7,
    PidEqOn = 8,
    PidEqBand = 9,
    PidCompOn = 10,
    PidCompValues = 11,
    PidGateOn = 12,
    PidGateValues = 13,
    PidDelay = 14,
    PidShelf = 15,
    PidPan = 16,
    PidFxSend = 17,
    PidRouteMain = 18,
    PidRouteSub = 19,
    PidAuxSend = 20,
    PidAuxPrePost = 21,
    PidPhantom = 22,
    // The mixer reports the frequency shift under this id, not under the
    // PidFreqShift it is sent with.
    EchoFreqShift = 23,
    PidPhase = 24,
    PidGain = 25,
    PidOutputLink = 27,
    PidEffectProgram = 31,
    PidEffectParam = 32,
    PidStoreEffect = 33,
    PidFootSwitch = 34,
    PidGeqBand = 35,
    PidGeqInsert = 36,
    PidRecordDevice = 37,
    PidPlayDevice = 38,
    PidFreqShift = 43,
};

// Builds one frame from the model for a command type, or an empty array.
// Always uses up one sequence number first.
QByteArray encodeCommand(int type, int channel, int a = 0, int b = 0);

// A frame together with the key its acknowledgement carries.
struct EncodedCommand
{
    QByteArray frame;
    QByteArray key;
};

// encodeCommand and makeAckKey in one step, so that no other encoding can
// come between them and leave the frame with a key that matches nothing.
EncodedCommand encodeCommandWithKey(int type, int channel, int a = 0, int b = 0);
