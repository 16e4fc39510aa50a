<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Der Empfänger zeigt bereits %1 Bildschirme, mehr kann er nicht gleichzeitig zeigen.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Der Empfänger zeigt bereits so viele Bildschirme, wie er kann. Versuchen Sie es erneut, wenn eine Übertragung endet.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Ein anderes Gerät hat den großen Bildschirm übernommen, daher wurde Ihre Übertragung beendet.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Das Bild des Empfängers kommt nicht mehr an, daher wurde seine Anzeige geschlossen.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Die Übertragung konnte nicht starten. Prüfen Sie, ob der gewählte Bildschirm oder das Fenster noch vorhanden ist, und versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
