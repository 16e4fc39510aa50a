<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>Aktualizace se nekontrolují: není nastaven žádný server aktualizací</translation>
    </message>
</context>
</TS>
