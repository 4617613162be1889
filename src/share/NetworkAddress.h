#pragma once

#include <QString>

// Checks of the network address and port that the TCP link is given.

// The dotted decimal form of an IPv4 address of exactly four octets 0-255,
// leading zeros dropped ("010.1.0.7" gives "10.1.0.7", which the resolver
// would otherwise read as octal); empty when text is no such address.
QString canonicalIpv4(const QString &text);

// The address a stored text names, read as the network dialog shows it:
// blanks dropped, then canonicalIpv4. The dialog and the connection read the
// settings through this one function.
QString storedIpv4(const QString &stored);

// A TCP port 1-65535 written in decimal digits (surrounding blanks allowed);
// 0 when text is no such port.
int parseTcpPort(const QString &text);
