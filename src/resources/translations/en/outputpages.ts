<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QLabel</name>
    <message>
        <source>复制到</source>
        <translation>CopyTo</translation>
    </message>
    <message>
        <source>移频</source>
        <translation>FEBK：</translation>
    </message>
</context>
</TS>
