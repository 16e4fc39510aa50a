<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>Güncellemeler denetlenmiyor: güncelleme sunucusu ayarlanmamış</translation>
    </message>
</context>
</TS>
