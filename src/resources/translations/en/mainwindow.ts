<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>音色嵌入</source>
        <translation>EQ Insert</translation>
    </message>
</context>
</TS>
