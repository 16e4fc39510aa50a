<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>The large screen turned on touch control</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>The large screen turned off touch control</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Touch is not supported here. Use the mouse to control the large screen.</translation>
    </message>
</context>
</TS>
