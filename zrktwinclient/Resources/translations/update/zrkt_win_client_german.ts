<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Sie verwenden die neueste Version</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Version %1 wird heruntergeladen…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Kein Netzwerk, bitte Verbindung prüfen</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aktualisieren und installieren</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Erneut versuchen</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aktualisieren und installieren</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Datenschutzerklärung</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>Neue Version %1 ist verfügbar</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aktualisieren und installieren</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Jetzt installieren</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Neue Version</translation>
    </message>
</context>
</TS>
