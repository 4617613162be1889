<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>通道</source>
        <translation>CH</translation>
    </message>
    <message>
        <source>立体声</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>Fx</translation>
    </message>
    <message>
        <source>辅助</source>
        <translation>AUX</translation>
    </message>
    <message>
        <source>主</source>
        <translation>MAIN</translation>
    </message>
</context>
</TS>
