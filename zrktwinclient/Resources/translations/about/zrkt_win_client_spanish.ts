<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>No se buscan actualizaciones: no hay ningún servidor de actualizaciones configurado</translation>
    </message>
</context>
</TS>
