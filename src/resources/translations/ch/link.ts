<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>网络连接断开 !</source>
        <translation>网络连接断开 ！</translation>
    </message>
</context>
</TS>
