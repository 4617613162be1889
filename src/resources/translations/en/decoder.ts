<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>复制完成! </source>
        <translation>Copy Done!</translation>
    </message>
    <message>
        <source>模式调用失败!</source>
        <translation>Failed to loading mode!</translation>
    </message>
</context>
</TS>
