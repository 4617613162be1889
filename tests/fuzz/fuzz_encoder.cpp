// libFuzzer target for the command encoder with any (type, channel, a, b)
// over any record words (see FuzzInputs.h). Checked: every call uses up
// one sequence number; a frame, when one is made, reads back through the
// receive parser as one frame with its own sequence and the body it was
// built from, and the key made for it reads back as the acknowledgement of
// that frame.
#include "FuzzCheck.h"
#include "FuzzInputs.h"

#include "communication/ReceiveParser.h"
#include "share/CommandEncoder.h"
#include "share/DeviceFrame.h"
#include "share/MixerModel.h"

#include <QByteArray>

#include <cstdint>
#include <cstring>

using communication::ReceiveParser;

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// The record the channel's commands read, as raw words.
void overwriteRecord(int channel, const uint8_t *words, size_t size)
{
    char *record = nullptr;
    size_t recordSize = 0;
    if (MixerChannel::isInput(channel)) {
        record = reinterpret_cast<char *>(&MixerModel::input[channel]);
        recordSize = sizeof(InputChannelRecord);
    } else if (MixerChannel::isFx(channel)) {
        record = reinterpret_cast<char *>(&MixerModel::fx[channel - MixerChannel::FirstFx]);
        recordSize = sizeof(FxChannelRecord);
    } else if (MixerChannel::isOutput(channel)) {
        record = reinterpret_cast<char *>(&MixerModel::output[channel - MixerChannel::FirstSub]);
        recordSize = sizeof(OutputChannelRecord);
    }
    if (record)
        std::memcpy(record, words, size < recordSize ? size : recordSize);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool silenced = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(silenced);
    if (size < size_t(fuzzinput::EncoderHeaderSize) || size > 4096)
        return 0;
    const fuzzinput::EncoderCall call = fuzzinput::encoderCall(data, size);
    MixerModel::clear();
    overwriteRecord(call.channel, data + fuzzinput::EncoderHeaderSize,
                    size - size_t(fuzzinput::EncoderHeaderSize));
    MixerModel::selectedChannel = call.selected;
    setFrameSequence(call.sequence);

    // The counter's own step from where it stands.
    const int expected = nextFrameSequence();
    setFrameSequence(call.sequence);
    const EncodedCommand sent = encodeCommandWithKey(call.type, call.channel, call.a, call.b);
    FUZZ_REQUIRE(frameSequence() == expected);
    FUZZ_REQUIRE(sent.key == frame::ackFor(quint8(expected)));
    if (sent.frame.isEmpty())
        return 0;

    FUZZ_REQUIRE(sent.frame.size() >= frame::Overhead + 1);
    FUZZ_REQUIRE(sent.frame.startsWith(frame::syncHeader()));
    ReceiveParser parser;
    parser.append(sent.frame);
    ReceiveParser::Item item;
    FUZZ_REQUIRE(parser.next(item));
    FUZZ_REQUIRE(item.kind == ReceiveParser::Frame);
    FUZZ_REQUIRE(item.bytes == sent.frame.mid(frame::HeaderSize, sent.frame.size() - frame::Overhead));
    FUZZ_REQUIRE(parser.pendingSize() == 0);
    // A frame numbered 0 wants no acknowledgement; any other is answered
    // with the key the caller keeps.
    if (item.sequence != 0) {
        FUZZ_REQUIRE(item.sequence == expected);
        parser.append(sent.key);
        FUZZ_REQUIRE(parser.next(item));
        FUZZ_REQUIRE(item.kind == ReceiveParser::Ack);
        FUZZ_REQUIRE(item.bytes == sent.key);
    }
    return 0;
}
