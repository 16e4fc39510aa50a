<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Esci da %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Connessione in corso…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Inserisci il codice di connessione mostrato sul grande schermo</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Usa un codice di 9 caratteri</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Usa un codice di 6 caratteri</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Digita il codice per connetterti</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Impossibile connettersi. Controlla il codice e la rete, poi riprova.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>La connessione è stata interrotta.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Il ricevitore ha già il numero massimo di dispositivi connessi.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Oppure scegli un ricevitore trovato in questa rete</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Nessuna connessione di rete</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Connetti questo PC a una rete: l'inserimento del codice tornerà da solo.</translation>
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
        <source>settings_change_name</source>
        <translation>Dai un nome a questo PC</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Dalla prossima connessione i ricevitori mostreranno questo PC con il nuovo nome.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Inserisci il codice di rilevamento del ricevitore</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Riconnettersi?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Il ricevitore è di nuovo raggiungibile. Vuoi riconnetterti?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Mostrare anche lo schermo del ricevitore?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Il tuo schermo è in duplicazione. Mostrando lo schermo del ricevitore su questo PC la duplicazione continua.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Riconnettersi?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Il ricevitore è di nuovo raggiungibile. Vuoi riconnetterti?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Codice errato, riprova</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>I ricevitori mostrano questo nome quando questo PC si connette.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Riconnetti</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Fino a %1 caratteri</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Ricevitore</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Nome del ricevitore</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Ultima connessione</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Mostra finestra</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Nascondi finestra</translation>
    </message>
</context>
</TS>
