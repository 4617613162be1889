#include "communication/SerialPortLister.h"

#include <QSerialPortInfo>

namespace communication {

namespace {
SerialPortLister::Source &currentSource()
{
    static SerialPortLister::Source source;
    return source;
}

// The bridge's Windows driver names the chip in the description. Linux's
// ch341 driver shows the USB product string instead ("USB2.0-Serial",
// "USB Serial"), so there only the chip's USB ids tell it apart.
constexpr char BridgeDescription[] = "CH340";
constexpr quint16 BridgeVendor = 0x1A86;
constexpr quint16 BridgeProducts[] = {0x7523, 0x7522};  // CH340, CH340K
}

bool isMixerBridge(const SerialPortEntry &port)
{
    if (port.description.contains(QLatin1String(BridgeDescription)))
        return true;
    if (!port.usb || port.usb->vendor != BridgeVendor)
        return false;
    for (quint16 product : BridgeProducts) {
        if (port.usb->product == product)
            return true;
    }
    return false;
}

QList<SerialPortEntry> SerialPortLister::ports()
{
    const Source &source = currentSource();
    return source ? source() : systemPorts();
}

void SerialPortLister::setSource(Source source)
{
    currentSource() = std::move(source);
}

QList<SerialPortEntry> SerialPortLister::systemPorts()
{
    QList<SerialPortEntry> out;
    const auto infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos) {
        SerialPortEntry entry(info.portName(), info.description());
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            entry.usb = UsbIds{info.vendorIdentifier(), info.productIdentifier()};
        out.append(entry);
    }
    return out;
}

}
