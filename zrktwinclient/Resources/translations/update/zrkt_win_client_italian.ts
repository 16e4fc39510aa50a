<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Stai usando la versione più recente</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Download della versione %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Rete non disponibile, controlla la connessione</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aggiorna e installa</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Installa ora</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aggiorna e installa</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Termini di servizio</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Informativa sulla privacy</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>È disponibile la nuova versione %1</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Aggiorna e installa</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Installa ora</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nuova versione</translation>
    </message>
</context>
</TS>
