<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Velká obrazovka zapnula dotykové ovládání</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Velká obrazovka vypnula dotykové ovládání</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Dotyk zde není podporován. Ovládejte velkou obrazovku myší.</translation>
    </message>
</context>
</TS>
