<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Büyük ekran dokunmatik kontrolü açtı</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Büyük ekran dokunmatik kontrolü kapattı</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Burada dokunma desteklenmiyor. Büyük ekranı fareyle kontrol edin.</translation>
    </message>
</context>
</TS>
