<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>通道</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>立体声</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>辅助</source>
        <translation>辅助</translation>
    </message>
    <message>
        <source>主</source>
        <translation>主</translation>
    </message>
</context>
</TS>
