#include "FuzzInputs.h"

#include "share/DeviceFrame.h"

namespace fuzzinput {

QByteArray windowInput(quint8 flags, const QList<QByteArray> &bodies)
{
    QByteArray out(1, char(flags));
    for (const QByteArray &body : bodies) {
        out.append(char((body.size() >> 8) & 0xFF));
        out.append(char(body.size() & 0xFF));
        out.append(body);
    }
    return out;
}

QList<QByteArray> windowBodies(const uint8_t *data, size_t size)
{
    QList<QByteArray> bodies;
    size_t pos = 1;
    while (pos + 2 <= size) {
        const size_t length = size_t(data[pos]) << 8 | data[pos + 1];
        pos += 2;
        const size_t take = length < size - pos ? length : size - pos;
        bodies.append(QByteArray(reinterpret_cast<const char *>(data + pos), int(take)));
        pos += take;
    }
    return bodies;
}

QList<LinkCommand> linkCommands()
{
    // Settings whose keys collapse (two faders of one channel), settings
    // apart, a long wait (the dump request) and the upload.
    return {
        {CmdFader, 0, 0, 0},     {CmdFader, 0, 0, 0},   {CmdFader, 5, 0, 0},
        {CmdMute, 28, 0, 0},     {CmdEqBand, 32, 3, 0}, {CmdEqBand, 32, 4, 0},
        {CmdFxParam, 29, 2, 7},  {CmdRouteSub, 3, 1, 0}, {CmdSystem, 242, 255, 0},
        {CmdHeartbeat, 250, 0, 0}, {CmdCopyChannel, 1, 2, 0}, {CmdPresetUpload, 0, 0, 0},
    };
}

QList<EncodedCommand> encodeLinkPicks(const QByteArray &picks)
{
    const QList<LinkCommand> table = linkCommands();
    setFrameSequence(LinkFirstSequence);
    QList<EncodedCommand> out;
    for (char pick : picks) {
        const LinkCommand &c = table.at(quint8(pick) % table.size());
        out.append(encodeCommandWithKey(c.type, c.channel, c.a, c.b));
    }
    return out;
}

namespace {
void appendInt16(QByteArray &out, int value)
{
    out.append(char((value >> 8) & 0xFF));
    out.append(char(value & 0xFF));
}

int int16At(const uint8_t *data)
{
    return int(qint16(quint16(data[0] << 8 | data[1])));
}
}

QByteArray encoderInput(const EncoderCall &call, const QByteArray &words)
{
    QByteArray out(1, char(call.type));
    appendInt16(out, call.channel);
    appendInt16(out, call.a);
    appendInt16(out, call.b);
    out.append(char(call.selected));
    out.append(char(call.sequence));
    return out + words;
}

EncoderCall encoderCall(const uint8_t *data, size_t size)
{
    if (size < size_t(EncoderHeaderSize))
        return {CmdUnused22, 0, 0, 0, 0, 0};
    return {int(qint8(data[0])), int16At(data + 1), int16At(data + 3), int16At(data + 5),
            data[7], data[8]};
}

}

