#pragma once

#include "share/EffectProgramBlock.h"

#include <QByteArray>

// Walkers over a fixed byte layout of model words. One walk function per
// layout drives one of these operations, so writer, reader and size check
// can never disagree about an offset.
namespace bytelayout {

// Appends the low byte of each word; frequencies as two bytes, high first.
struct Writer {
    QByteArray out;
    void byte(const int &word) { out.append(char(word & 0xFF)); }
    void freq(const int &word)
    {
        out.append(char((word >> 8) & 0xFF));
        out.append(char(word & 0xFF));
    }
    void pad(int count) { out.append(count, char(0)); }
    void program(int fxIndex)
    {
        char block[EffectProgramBlock::Size];
        EffectProgramBlock::write(fxIndex, block);
        out.append(block, EffectProgramBlock::Size);
    }
};

// Stores unsigned bytes into the words. Every access is bounds-checked; once
// the data runs out nothing more is stored and ok() turns false.
struct Reader {
    Reader(const QByteArray &data)
        : bytes(reinterpret_cast<const unsigned char *>(data.constData())), size(data.size())
    {
    }
    const unsigned char *bytes;
    int size;
    int pos = 0;
    bool overrun = false;

    bool take(int count)
    {
        if (overrun || count > size - pos) {
            overrun = true;
            return false;
        }
        return true;
    }
    void byte(int &word)
    {
        if (take(1))
            word = bytes[pos++];
    }
    void freq(int &word)
    {
        if (take(2)) {
            word = bytes[pos] * 256 + bytes[pos + 1];
            pos += 2;
        }
    }
    void pad(int count)
    {
        if (take(count))
            pos += count;
    }
    void program(int fxIndex)
    {
        if (take(EffectProgramBlock::Size)) {
            EffectProgramBlock::read(fxIndex, bytes + pos);
            pos += EffectProgramBlock::Size;
        }
    }
    bool ok() const { return !overrun; }
};

// Counts the bytes of a layout without touching the model.
struct Counter {
    int size = 0;
    void byte(const int &) { size += 1; }
    void freq(const int &) { size += 2; }
    void pad(int count) { size += count; }
    void program(int) { size += EffectProgramBlock::Size; }
};
}
