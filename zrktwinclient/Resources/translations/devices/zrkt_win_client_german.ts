<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Höchstens %1 Bildschirme gleichzeitig</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Nach dem Trennen kann dieses Gerät nicht mehr übertragen. Trennen?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Gerät trennen</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Danach kann %1 diesen PC per Berührung bedienen.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Touch-Steuerung</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Nur ein Chromecast-Gerät kann gleichzeitig übertragen; beenden Sie zuerst die laufende Übertragung.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Alle Geräte trennen?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Gerät trennen</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Keine Geräte verbunden</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Geräte (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Dieser PC verwaltet dann die Geräte am Empfänger nicht mehr.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Steuerung abgeben</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 steuert den Empfänger. Übernehmen?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Steuerung wechseln</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Sie verwalten jetzt den Empfänger</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Über die Geräte-Schaltfläche sehen und verwalten Sie die Geräte am Empfänger.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Das Gerät hat seine Anfrage zurückgezogen.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>Die Version des Geräts ist zu alt; bitte aktualisieren und erneut versuchen.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Empfangen</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 ist im Master-Modus; das geht gerade nicht.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Der Empfänger hat das Dokument abgebrochen</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Der Empfänger sendet Ihnen ein Dokument</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Beenden Sie die Übertragung eines anderen Geräts und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Der Empfänger hat das Bild abgebrochen</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Der Empfänger sendet Ihnen ein Bild</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Der Empfänger hat die Anfrage abgelehnt.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Anfrage abgelehnt</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Das System des Geräts unterstützt das nicht.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Bittet um Touch-Steuerung</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Touch-Steuerung aktiv</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Bittet um Bildschirmkopie</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Bildschirm wird kopiert</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Möchte den Empfänger sehen</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Spiegelung läuft</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Möchte übertragen</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Wartet auf Übertragung</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Überträgt</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Möchte seine Kamera zeigen</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Kamera wird gezeigt</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Möchte Medien abspielen</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Medien laufen</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Möchte Fotos zeigen</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Fotos werden gezeigt</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Möchte eine Datei senden</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Datei wird gesendet</translation>
    </message>
</context>
</TS>
