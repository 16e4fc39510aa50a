<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Der große Bildschirm hat die Touch-Steuerung eingeschaltet</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Der große Bildschirm hat die Touch-Steuerung ausgeschaltet</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Touch wird hier nicht unterstützt. Steuern Sie den großen Bildschirm mit der Maus.</translation>
    </message>
</context>
</TS>
