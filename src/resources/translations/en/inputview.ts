<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>InputView</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数字通道 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation>COPY</translation>
    </message>
    <message>
        <source>48V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUB8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增益：</source>
        <translation>Gain：</translation>
    </message>
    <message>
        <source>100dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>延时：</source>
        <translation>Delay：</translation>
    </message>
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
        <source>100Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bworth-12dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bessel-12dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lnkwtz-12dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bwoth-24dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bessel-24dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lnkwtz-24dB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低通：</source>
        <translation>LPF：</translation>
    </message>
    <message>
        <source>增益（dB）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>频率（Hz）：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>音量派送</source>
        <translation>SEND</translation>
    </message>
    <message>
        <source>效果1：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>效果2：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>效果3：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>效果4：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>辅助1：</source>
        <translation>AUX1：</translation>
    </message>
    <message>
        <source>推子前</source>
        <translation>Pre</translation>
    </message>
    <message>
        <source>辅助2：</source>
        <translation>AUX2：</translation>
    </message>
    <message>
        <source>推子后</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>噪声门</source>
        <translation>GATE</translation>
    </message>
    <message>
        <source>启动时间：</source>
        <translation>AttackTime：</translation>
    </message>
    <message>
        <source>释放时间：</source>
        <translation>ReleaseTime：</translation>
    </message>
    <message>
        <source>阀值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保持时间：</source>
        <translation>HoldTime：</translation>
    </message>
    <message>
        <source>压限器</source>
        <translation>COMP</translation>
    </message>
    <message>
        <source>比率：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
