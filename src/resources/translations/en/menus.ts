<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>连接(&amp;C)</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>断开(&amp;D)</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>退出(&amp;E)</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>电脑</source>
        <translation>PC...</translation>
    </message>
    <message>
        <source>选择界面</source>
        <translation>Main  Interface</translation>
    </message>
    <message>
        <source>参数界面</source>
        <translation>Param Interface</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>英文</source>
        <translation>English</translation>
    </message>
    <message>
        <source>设备</source>
        <translation>Control(&amp;C)</translation>
    </message>
    <message>
        <source>保存/调用(&amp;M)</source>
        <translation>Save/Load(&amp;M)</translation>
    </message>
    <message>
        <source>用户模式调用</source>
        <translation>Mode Call</translation>
    </message>
    <message>
        <source>用户模式保存</source>
        <translation>Mode Save</translation>
    </message>
    <message>
        <source>系统设定(&amp;S)</source>
        <translation>SystemSettings(&amp;S)</translation>
    </message>
    <message>
        <source>播放设备</source>
        <translation>Play Device</translation>
    </message>
    <message>
        <source>录音设备</source>
        <translation>Record Device</translation>
    </message>
    <message>
        <source>脚踏开关</source>
        <translation>Foot Switch</translation>
    </message>
    <message>
        <source>混合编辑</source>
        <translation>Mix Edit</translation>
    </message>
    <message>
        <source>界面</source>
        <translation>Interface(&amp;I)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>Help(&amp;H)</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>上一曲</source>
        <translation>A Song</translation>
    </message>
    <message>
        <source>下一曲</source>
        <translation>The Next Song</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>单曲循环</source>
        <translation>Repeat Once</translation>
    </message>
    <message>
        <source>随机播放</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>录音</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save data</translation>
    </message>
    <message>
        <source>打开数据</source>
        <translation>Open data</translation>
    </message>
    <message>
        <source>PC数据保存完成!</source>
        <translation>Data saved successfully!

</translation>
    </message>
    <message>
        <source>数据保存中，出现未知错误!</source>
        <translation>Data saved, unknown error!</translation>
    </message>
    <message>
        <source>%1 已存在。
要替换它吗？</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>保存模式完成！</source>
        <translation>Save Mode Successful!</translation>
    </message>
    <message>
        <source>调用数据完成！</source>
        <translation>Loading successful!</translation>
    </message>
    <message>
        <source>数据错误，请核对数据!</source>
        <translation>Data error, please check the data!</translation>
    </message>
    <message>
        <source>调用模式完成！</source>
        <translation>Loading successful!</translation>
    </message>
</context>
</TS>
