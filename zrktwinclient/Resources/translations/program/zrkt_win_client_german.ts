<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>%1 beenden</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Geben Sie den Verbindungscode ein, der auf dem großen Bildschirm angezeigt wird</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>9-stelligen Code verwenden</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>6-stelligen Code verwenden</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Code eingeben, um zu verbinden</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Verbindung fehlgeschlagen. Prüfen Sie Code und Netzwerk und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>Die Verbindung wurde unterbrochen.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Am Empfänger sind bereits so viele Geräte verbunden wie erlaubt.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Oder wählen Sie einen Empfänger aus diesem Netzwerk</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Keine Netzwerkverbindung</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Verbinden Sie diesen PC mit einem Netzwerk; die Code-Eingabe erscheint dann von selbst.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Dieser PC hat keine gültige Netzwerkadresse</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Stellen Sie den Netzwerkadapter auf automatischen Adressbezug (DHCP) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Diesen PC benennen</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Empfänger zeigen diesen PC ab der nächsten Verbindung unter dem neuen Namen an.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Geben Sie den Suchcode des Empfängers ein</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Erneut verbinden?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Der Empfänger ist wieder erreichbar. Möchten Sie sich erneut verbinden?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Auch den Bildschirm des Empfängers anzeigen?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Ihr Bildschirm wird gespiegelt. Wenn Sie den Bildschirm des Empfängers auf diesem PC anzeigen, läuft die Spiegelung weiter.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Erneut verbinden?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Der Empfänger ist wieder erreichbar. Möchten Sie sich erneut verbinden?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Falscher Code, bitte erneut eingeben</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Empfänger zeigen diesen Namen an, wenn sich dieser PC mit ihnen verbindet.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Erneut verbinden</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Name des Empfängers</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Zuletzt verbunden</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Fenster ausblenden</translation>
    </message>
</context>
</TS>
