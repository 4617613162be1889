<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>效果通道%1</source>
        <translation>Fx%1</translation>
    </message>
    <message>
        <source>效果保存</source>
        <translation>FxSave</translation>
    </message>
    <message>
        <source>用户效果模式</source>
        <translation>User effects</translation>
    </message>
    <message>
        <source>效果模式</source>
        <translation>Fx Mode</translation>
    </message>
    <message>
        <source>预值效果模式</source>
        <translation>PreSet effects</translation>
    </message>
    <message>
        <source>主输出：</source>
        <translation>MAIN：</translation>
    </message>
    <message>
        <source>User-%1</source>
        <translation>User-%1</translation>
    </message>
    <message>
        <source>效果数据保存完成!</source>
        <translation>Data saving completed!</translation>
    </message>
</context>
<context>
    <name>EFF_View</name>
    <message>
        <source>均衡器</source>
        <translation>EQ</translation>
    </message>
    <message>
        <source>开</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>高通：</source>
        <translation>HPF：</translation>
    </message>
    <message>
        <source>低通：</source>
        <translation>LPF：</translation>
    </message>
    <message>
        <source>主通道：</source>
        <translation>LimitRatio：</translation>
    </message>
    <message>
        <source>编组5：</source>
        <translation>SUB5：</translation>
    </message>
    <message>
        <source>编组6：</source>
        <translation>SUB6：</translation>
    </message>
    <message>
        <source>编组7：</source>
        <translation>SUB7：</translation>
    </message>
    <message>
        <source>编组8：</source>
        <translation>SUB8：</translation>
    </message>
    <message>
        <source>音量派送</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>效果模式</source>
        <translation>Fx Mode</translation>
    </message>
    <message>
        <source>预值效果模式</source>
        <translation>PreSet effects</translation>
    </message>
</context>
</TS>
