<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Connessione automatica allo schermo…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Pronto per la trasmissione</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Premi il pulsante della chiavetta per mostrare questo PC sullo schermo; tienilo premuto per avviare la trasmissione.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Collega la chiavetta allo schermo per associarla di nuovo, poi ricollegala a questo PC.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Riconnessione in corso…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Lo schermo usa una rete Wi-Fi a 5 GHz che l’adattatore wireless di questo PC non supporta.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Questo PC non ha un indirizzo di rete valido</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Imposta la scheda di rete per ottenere l'indirizzo automaticamente (DHCP), poi riprova.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Il ricevitore ha già il numero massimo di dispositivi connessi.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Trasmissione in corso</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Qualità dell’immagine</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Fluida</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Controllo touch</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Se attivo, i tocchi sullo schermo controllano questo PC.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Alcuni schermi non supportano questa impostazione.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Desktop esteso</translation>
    </message>
</context>
</TS>
