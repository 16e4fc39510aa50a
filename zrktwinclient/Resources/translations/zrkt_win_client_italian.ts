<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Va bene</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Ho capito</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Mostrare anche lo schermo del ricevitore?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Lo schermo è in fase di mirroring. Mostrando lo schermo del ricevitore su questo PC, il mirroring continua contemporaneamente.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Annulla richiesta</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>In attesa di approvazione</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Il ricevitore è in modalità moderatore. La richiesta è stata inviata; attendi l'approvazione del moderatore.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Il moderatore ha rifiutato la richiesta.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Impossibile avviare la trasmissione a causa di un problema di rete. Riprova.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Caricamento…</translation>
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
        <translation>Disconnetti</translation>
    </message>
</context>
</TS>
