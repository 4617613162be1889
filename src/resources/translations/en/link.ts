<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>网络连接断开 !</source>
        <translation>The network connection was lost !</translation>
    </message>
</context>
</TS>
