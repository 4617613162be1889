<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>目标IP地址：</source>
        <translation>Target IP address：</translation>
    </message>
    <message>
        <source>目标端口号：</source>
        <translation>Target port number：</translation>
    </message>
    <message>
        <source>网络设置</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Versions：</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation>Model：</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date：</translation>
    </message>
    <message>
        <source>IP地址无效！请输入四段0-255的数字。</source>
        <translation>Invalid IP address! Enter four numbers from 0 to 255.</translation>
    </message>
    <message>
        <source>端口号无效！请输入1-65535的数字。</source>
        <translation>Invalid port number! Enter a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>网络设置无法保存到设置文件！</source>
        <translation>The network settings could not be saved to the settings file!</translation>
    </message>
</context>
<context>
    <name>NetWorkDialog</name>
    <message>
        <source>网络设置</source>
        <translation>Network</translation>
    </message>
</context>
</TS>
