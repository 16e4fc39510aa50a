<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Duży ekran włączył sterowanie dotykowe</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Duży ekran wyłączył sterowanie dotykowe</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Dotyk nie jest tu obsługiwany. Steruj dużym ekranem za pomocą myszy.</translation>
    </message>
</context>
</TS>
