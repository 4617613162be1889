#pragma once

namespace communication {

// Argument of InitStatus.
enum LinkStatus : int {
    SerialOpened = 1,
    SerialOpenFailed = -1,
    TcpConnected = 2,
    TcpConnectFailed = -2,
};

// Argument of exception_signals. -4 is not used: a wrong model is the
// identification's to end.
enum LinkError : int {
    NoAcknowledgement = -2,
    SerialPortLost = -3,
    SocketLost = -5,
};

enum LinkType : int {
    NoLink = -1,
    TcpLink = 0,
    SerialLink = 1,
};

}
