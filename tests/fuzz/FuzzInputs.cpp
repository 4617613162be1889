/*
 * Writes the fuzz targets' input layouts and reads them back, so that seeds and targets agree on
 * every offset. windowInput packs steps that windowSteps unpacks, and encoderInput does the same
 * for encoderCall. encodeLinkPicks turns pick bytes into frames by way of the command table, and
 * on its way resets and advances the global frame counter.
 */
#include "FuzzInputs.h"

#include "share/DeviceFrame.h"

namespace fuzzinput {

WindowStep windowBody(const QByteArray &body)
{
    return {WindowBody, 0, body};
}

WindowStep windowStep(WindowStepKind kind, int argument)
{
    return {kind, quint8(argument), QByteArray()};
}

QByteArray windowInput(quint8 flags, const QList<WindowStep> &steps)
{
    QByteArray out(1, char(flags));
    for (const WindowStep &step : steps) {
        // Only five bits are left for the argument, so it must stay within 0-31. WindowLinkError
        // (4) with argument 2 gives 4 | 16 = 20, which windowSteps splits back into 4 and 2.
        out.append(char(step.kind | step.argument << 3));
        if (step.kind != WindowBody)
            continue;
        out.append(char((step.body.size() >> 8) & 0xFF));
        out.append(char(step.body.size() & 0xFF));
        out.append(step.body);
    }
    return out;
}

QByteArray windowInput(quint8 flags, const QList<QByteArray> &bodies)
{
    QList<WindowStep> steps;
    for (const QByteArray &body : bodies)
        steps.append(windowBody(body));
    return windowInput(flags, steps);
}

QList<WindowStep> windowSteps(const uint8_t *data, size_t size)
{
    QList<WindowStep> steps;
    // Byte 0 holds the flags, which the caller reads itself; an empty input gives no steps.
    size_t pos = 1;
    while (pos < size) {
        const quint8 byte = data[pos++];
        WindowStep step{WindowStepKind(byte & 7), quint8(byte >> 3), QByteArray()};
        if (step.kind == WindowBody) {
            // A body step without both length bytes is dropped and ends the list. Past this check
            // pos cannot exceed size, so size - pos below does not wrap.
            if (pos + 2 > size)
                break;
            const size_t length = size_t(data[pos]) << 8 | data[pos + 1];
            pos += 2;
            const size_t take = length < size - pos ? length : size - pos;
            step.body = QByteArray(reinterpret_cast<const char *>(data + pos), int(take));
            pos += take;
        }
        steps.append(step);
    }
    return steps;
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
        // The cast keeps the index from going negative where char is signed: 0xFF is 255, and 255
        // % 12 picks entry 3, the mute.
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
    // The step through qint16 restores the sign: FF FE is 65534, then -2.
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

