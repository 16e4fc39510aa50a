<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Begrepen</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Oké, begrepen</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Ook het scherm van de ontvanger tonen?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Uw scherm wordt gespiegeld. Als u het scherm van de ontvanger op deze pc toont, blijft het spiegelen tegelijk doorgaan.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Verzoek annuleren</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Wachten op goedkeuring</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>De ontvanger staat in presentatormodus. Uw verzoek is verzonden; wacht tot de presentator het goedkeurt.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>De presentator heeft uw verzoek afgewezen.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Casten kon niet starten door een netwerkprobleem. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Laden…</translation>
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
        <translation>Verbinding verbreken</translation>
    </message>
</context>
</TS>
