#pragma once

#include "share/CommandEncoder.h"

#include <QByteArray>

// The send step of every page and of the main window: encode the command
// from the model with its key, then emit it through the sender's
// CommunicationWrite(key, frame) signal. An empty frame (a command the
// channel's record has no word for) is never emitted.
// Returns whether a frame went out.
template <class Sender>
bool emitCommand(Sender *sender, void (Sender::*communicationWrite)(QByteArray, QByteArray),
                 int type, int channel, int a = 0, int b = 0)
{
    const EncodedCommand command = encodeCommandWithKey(type, channel, a, b);
    if (command.frame.isEmpty())
        return false;
    (sender->*communicationWrite)(command.key, command.frame);
    return true;
}
