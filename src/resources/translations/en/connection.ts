<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>正在连接中，请稍后！</source>
        <translation>The device is connecting,please wait a moment!</translation>
    </message>
    <message>
        <source>通信超时，请检查相应的接口!</source>
        <translation>Communication timeout, please check the corresponding interface!</translation>
    </message>
    <message>
        <source>USB断开 !</source>
        <translation>Unable to connect to USB !</translation>
    </message>
    <message>
        <source>请检查当前机型!</source>
        <translation>Please check the current device !</translation>
    </message>
    <message>
        <source>请先断开连接，再关闭程序!</source>
        <translation>Please disconnect first, and then close the program!</translation>
    </message>
    <message>
        <source>是否要退出程序？</source>
        <translation>Do you want to quit the program?</translation>
    </message>
    <message>
        <source>网络地址或端口无效，请在网络设置中修改!</source>
        <translation>The network address or port is invalid, please correct it in the network settings!</translation>
    </message>
    <message>
        <source>正在初始化DSP，请稍等。</source>
        <translation>DSP is being initialized. Please wait a moment.</translation>
    </message>
    <message>
        <source>DSP更新完成，正在更新界面数据。</source>
        <translation>DSP updated successfully.Software is being initialized.</translation>
    </message>
    <message>
        <source>数据更新完成,正在初始化DSP，请稍等。</source>
        <translation>Data update is complete and DSP is being initialized. Please wait a moment.</translation>
    </message>
    <message>
        <source>DSP初始化出错!</source>
        <translation>DSP updated failed!</translation>
    </message>
    <message>
        <source>联机失败!</source>
        <translation>Failed to connect!</translation>
    </message>
    <message>
        <source>数据更新异常!</source>
        <translation>Data Error!</translation>
    </message>
    <message>
        <source>已连接!</source>
        <translation>Connected!</translation>
    </message>
    <message>
        <source>文件数:</source>
        <translation>MusicFile：</translation>
    </message>
    <message>
        <source>文件数:--</source>
        <translation>MusicFile：--</translation>
    </message>
    <message>
        <source>播放时间:</source>
        <translation>Time：</translation>
    </message>
    <message>
        <source>播放时间:--</source>
        <translation>Time：--</translation>
    </message>
    <message>
        <source>录音时间:</source>
        <translation>Time：</translation>
    </message>
    <message>
        <source>歌曲:</source>
        <translation>Song：</translation>
    </message>
</context>
</TS>
