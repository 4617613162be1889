<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>主通道</source>
        <translation>MAIN</translation>
    </message>
    <message>
        <source>主输出通道</source>
        <translation>MAIN</translation>
    </message>
    <message>
        <source>正相</source>
        <translation> 0 °</translation>
    </message>
    <message>
        <source>反相</source>
        <translation> 180 °</translation>
    </message>
    <message>
        <source>延时-左：</source>
        <translation>Delay-L：</translation>
    </message>
    <message>
        <source>延时-右：</source>
        <translation>Delay-R：</translation>
    </message>
</context>
</TS>
