<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>U gebruikt de nieuwste versie</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Versie %1 wordt gedownload…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Geen netwerk, controleer uw verbinding</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Bijwerken en installeren</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Nu installeren</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Bijwerken en installeren</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Privacybeleid</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>Nieuwe versie %1 is beschikbaar</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Bijwerken en installeren</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Nu installeren</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nieuwe versie</translation>
    </message>
</context>
</TS>
