<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>复制到</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>移频</source>
        <translation>移频：</translation>
    </message>
</context>
</TS>
