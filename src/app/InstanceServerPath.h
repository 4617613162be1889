#pragma once

#include <QString>

// Where the single-instance server of that name lives, the same for the
// server and for a start that looks for it. On Unix a socket: in the user's
// own run-time folder (XDG_RUNTIME_DIR resolved once, every link followed:
// a folder of this user's that nobody else may write, reached only through
// folders and links that nobody else can change, whose path is text in the
// file-name encoding), where nobody else can put anything under the name;
// otherwise, or when the socket's path would not fit a socket address, in
// the shared temporary folder. Elsewhere the name itself.
QString instanceServerPath(const QString &name);

// Why no socket can be made at path, said before Qt would fail on it: the
// path is longer than a socket address holds. Empty when it fits, and
// where the server is no socket.
QString socketPathTooLong(const QString &path);

// What became of an entry that stood in the way of a server.
enum class EntryInTheWay {
    Removed,
    Gone,  // nothing stood there any more
    Stays,
};

// Clears path for a server: removes the entry that stands there, the entry
// itself and never what a link points to. A folder stays: no server leaves
// one behind, and what it holds is someone's. Why an entry stays goes to
// *why.
EntryInTheWay removeEntryInTheWay(const QString &path, QString *why);
