#pragma once

namespace communication {

// Argument of InitStatus.
enum LinkStatus : int {
    SerialOpened = 1,
    SerialOpenFailed = -1,
    TcpConnected = 2,
    TcpConnectFailed = -2,
};

// Argument of exception_signals; the main window adds WrongModel itself.
enum LinkError : int {
    NoAcknowledgement = -2,
    SerialPortLost = -3,
    WrongModel = -4,
    SocketLost = -5,
};

enum LinkType : int {
    NoLink = -1,
    TcpLink = 0,
    SerialLink = 1,
};

}
