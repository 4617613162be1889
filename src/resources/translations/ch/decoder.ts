<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>复制完成! </source>
        <translation>复制完成！</translation>
    </message>
    <message>
        <source>模式调用失败!</source>
        <translation>模式调用失败!</translation>
    </message>
</context>
</TS>
