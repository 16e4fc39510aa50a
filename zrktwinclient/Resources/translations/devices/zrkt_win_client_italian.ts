<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Al massimo %1 schermi alla volta</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Una volta disconnesso, questo dispositivo non potrà più trasmettere. Disconnetterlo?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Disconnetti dispositivo</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Autorizza</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Una volta autorizzato, %1 potrà comandare questo PC al tocco.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Controllo touch</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Un solo dispositivo Chromecast può trasmettere alla volta; termina prima la trasmissione in corso.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Disconnettere tutti i dispositivi?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Disconnetti dispositivo</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Nessun dispositivo connesso</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Dispositivi (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Questo PC non gestirà più i dispositivi del ricevitore.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Rinuncia al controllo</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 controlla il ricevitore. Subentrare?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Cambia controllo</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Ora gestisci il ricevitore</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Con il pulsante dispositivi puoi vedere e gestire i dispositivi collegati al ricevitore.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Il dispositivo ha ritirato la richiesta.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Richiesta annullata</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>La versione del dispositivo è troppo vecchia; aggiornalo e riprova.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Ricevi</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 è in modalità master; ora non è possibile.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Il ricevitore ha annullato il documento</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Il ricevitore ti invia un documento</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Termina la trasmissione di un altro dispositivo e riprova.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Il ricevitore ha annullato l'immagine</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Il ricevitore ti invia un'immagine</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Il ricevitore ha rifiutato la richiesta.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Richiesta rifiutata</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Il sistema del dispositivo non lo supporta.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Non supportato</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Chiede il controllo touch</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Controllo touch attivo</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Chiede di copiare lo schermo</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Copia dello schermo</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Chiede di vedere il ricevitore</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Mirroring in corso</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Chiede di trasmettere</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>In attesa di trasmettere</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>In trasmissione</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Chiede di mostrare la fotocamera</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Fotocamera in onda</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Chiede di riprodurre contenuti</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Riproduzione in corso</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Chiede di mostrare foto</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Foto in onda</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Chiede di inviare un file</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Invio del file</translation>
    </message>
</context>
</TS>
