<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>Gli aggiornamenti non vengono controllati: nessun server di aggiornamento configurato</translation>
    </message>
</context>
</TS>
