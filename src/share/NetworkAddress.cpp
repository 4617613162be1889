/*
 * Checks address and port text and brings it to one plain form. Failure is reported in the result
 * itself: an empty string for an address, 0 for a port.
 */
#include "share/NetworkAddress.h"

#include <QStringList>

#include <algorithm>

namespace {
constexpr int MaxOctetDigits = 3;
constexpr int MaxOctet = 255;
constexpr int MaxPortDigits = 5;
constexpr int MaxPort = 65535;

// Admits only the characters 0 to 9, so signs and inner spaces fail, and the length limit keeps
// the later toInt within range.
bool isDigits(const QString &text, int maxLength)
{
    return !text.isEmpty() && text.length() <= maxLength
        && std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}
}

QString canonicalIpv4(const QString &text)
{
    const QStringList octets = text.split(QLatin1Char('.'));
    // split keeps empty parts, so a doubled or trailing dot can still give four; isDigits then
    // rejects the empty one.
    if (octets.size() != 4)
        return QString();
    QStringList canonical;
    for (const QString &octet : octets) {
        if (!isDigits(octet, MaxOctetDigits))
            return QString();
        const int value = octet.toInt();
        if (value > MaxOctet)
            return QString();
        // Going through the number drops leading zeros: "007" becomes "7".
        canonical << QString::number(value);
    }
    return canonical.join(QLatin1Char('.'));
}

QString storedIpv4(const QString &stored)
{
    return canonicalIpv4(QString(stored).remove(QLatin1Char(' ')));
}

// Port 0 cannot be told from bad text, as both return 0. "000080" gives 80, since the zeros go
// before the length check.
int parseTcpPort(const QString &text)
{
    QString digits = text.trimmed();
    // Leading zeros do not count against the length.
    while (digits.length() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (!isDigits(digits, MaxPortDigits))
        return 0;
    const int port = digits.toInt();
    return port <= MaxPort ? port : 0;
}
