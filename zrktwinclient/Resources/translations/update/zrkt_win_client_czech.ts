<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Používáte nejnovější verzi</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Stahuje se verze %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>K dispozici je nová verze</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Síť není dostupná, zkontrolujte připojení</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aktualizovat a nainstalovat</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Zkusit znovu</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>about</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aktualizovat a nainstalovat</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Podmínky služby</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>K dispozici je nová verze %1</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aktualizovat a nainstalovat</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Nainstalovat</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Aktualizace</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nová verze</translation>
    </message>
</context>
</TS>
