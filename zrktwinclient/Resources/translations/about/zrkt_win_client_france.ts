<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_updates_not_checked</source>
        <translation>Les mises à jour ne sont pas vérifiées : aucun serveur de mise à jour n’est configuré</translation>
    </message>
</context>
</TS>
