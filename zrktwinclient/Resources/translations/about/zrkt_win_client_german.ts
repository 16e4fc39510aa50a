<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>Es wird nicht nach Updates gesucht: Kein Update-Server eingerichtet</translation>
    </message>
</context>
</TS>
