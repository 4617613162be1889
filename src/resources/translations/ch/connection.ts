<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QLabel</name>
    <message>
        <source>正在连接中，请稍后！</source>
        <translation>正在连接中,请稍后！</translation>
    </message>
    <message>
        <source>USB断开 !</source>
        <translation>USB断开 ！</translation>
    </message>
    <message>
        <source>请检查当前机型!</source>
        <translation>请检查当前机型！</translation>
    </message>
    <message>
        <source>正在初始化DSP，请稍等。</source>
        <translation>正在初始化DSP,请稍等。</translation>
    </message>
    <message>
        <source>联机失败!</source>
        <translation>联机失败！</translation>
    </message>
    <message>
        <source>数据更新异常!</source>
        <translation>数据更新异常！</translation>
    </message>
    <message>
        <source>文件数:</source>
        <translation>文件数：</translation>
    </message>
    <message>
        <source>文件数:--</source>
        <translation>文件数：--</translation>
    </message>
    <message>
        <source>播放时间:</source>
        <translation>播放时间：</translation>
    </message>
    <message>
        <source>播放时间:--</source>
        <translation>播放时间：--</translation>
    </message>
    <message>
        <source>录音时间:</source>
        <translation>录音时间：</translation>
    </message>
    <message>
        <source>歌曲:</source>
        <translation>歌曲：</translation>
    </message>
</context>
</TS>
