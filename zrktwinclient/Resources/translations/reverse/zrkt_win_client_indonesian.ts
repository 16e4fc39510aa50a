<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>ZRRevresePlayClient</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>revrese_exit_tip</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>revrese_touch_toast</source>
        <translation>Layar besar mengaktifkan kontrol sentuh</translation>
    </message>
    <message>
        <source>revrese_touch_toast_close</source>
        <translation>Layar besar menonaktifkan kontrol sentuh</translation>
    </message>
    <message>
        <source>revreseplay_notouch_tip</source>
        <translation>Sentuhan tidak didukung di sini. Gunakan mouse untuk mengontrol layar besar.</translation>
    </message>
</context>
</TS>
