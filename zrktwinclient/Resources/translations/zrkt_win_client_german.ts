<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Verstanden</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Alles klar</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Auch den Bildschirm des Empfängers anzeigen?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Ihr Bildschirm wird gerade gespiegelt. Wenn Sie den Bildschirm des Empfängers auf diesem PC anzeigen, läuft die Spiegelung gleichzeitig weiter.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Anfrage abbrechen</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Warten auf Zustimmung</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Der Empfänger ist im Moderatormodus. Ihre Anfrage wurde gesendet; bitte warten Sie, bis der Moderator zustimmt.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Der Moderator hat Ihre Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Die Übertragung konnte wegen eines Netzwerkproblems nicht starten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
</context>
<context>
    <name>ZRMainWindow</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Verbindung trennen</translation>
    </message>
</context>
</TS>
