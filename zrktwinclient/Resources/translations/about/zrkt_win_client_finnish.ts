<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>Päivityksiä ei tarkisteta: päivityspalvelinta ei ole määritetty</translation>
    </message>
</context>
</TS>
