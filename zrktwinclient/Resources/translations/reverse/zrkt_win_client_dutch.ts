<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Het grote scherm heeft aanraakbediening ingeschakeld</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Het grote scherm heeft aanraakbediening uitgeschakeld</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Aanraken wordt hier niet ondersteund. Bedien het grote scherm met de muis.</translation>
    </message>
</context>
</TS>
