<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Automatische Verbindung mit dem Bildschirm…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Bereit zur Übertragung</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Drücken Sie die Taste am Dongle, um diesen PC auf dem Bildschirm zu zeigen; halten Sie sie gedrückt, um die Übertragung zu starten.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Stecken Sie den Dongle zum erneuten Koppeln in den Bildschirm und danach wieder in diesen PC.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Verbindung wird wiederhergestellt…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Der Bildschirm nutzt ein 5-GHz-WLAN, das der Funkadapter dieses PCs nicht unterstützt.</translation>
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
        <source>connect_maxconnect_fail</source>
        <translation>Am Empfänger sind bereits so viele Geräte verbunden wie erlaubt.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Übertragung läuft</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Bildqualität</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Flüssig</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Touch-Steuerung</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Wenn aktiv, steuern Berührungen am Bildschirm diesen PC.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Manche Bildschirme unterstützen diese Einstellung nicht.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Erweiterter Desktop</translation>
    </message>
</context>
</TS>
