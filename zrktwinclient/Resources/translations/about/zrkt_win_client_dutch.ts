<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>Er wordt niet op updates gecontroleerd: er is geen updateserver ingesteld</translation>
    </message>
</context>
</TS>
