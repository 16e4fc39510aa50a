<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>Aktualizacje nie są sprawdzane: nie skonfigurowano serwera aktualizacji</translation>
    </message>
</context>
</TS>
