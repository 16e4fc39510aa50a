<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Hoogstens %1 schermen tegelijk</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Na het verbreken kan dit apparaat niet meer casten. Verbreken?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Verbonden</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Apparaat verbreken</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Daarna kan %1 deze pc met aanraking bedienen.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Aanraakbediening</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Er kan maar één Chromecast-apparaat tegelijk casten; stop eerst de huidige cast.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Verbreken</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Alle apparaten verbreken?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Apparaat verbreken</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Geen apparaten verbonden</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Apparaten (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Deze pc beheert de apparaten op de ontvanger dan niet meer.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Beheer opgeven</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 bestuurt de ontvanger. Overnemen?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Besturing wisselen</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>U beheert nu de ontvanger</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Met de apparatenknop ziet en beheert u de apparaten die met de ontvanger verbonden zijn.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Het apparaat heeft zijn verzoek ingetrokken.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Verzoek geannuleerd</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>De versie van het apparaat is te oud; werk het bij en probeer opnieuw.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Ontvangen</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 staat in hoofdmodus; dit kan nu niet.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>De ontvanger heeft het document geannuleerd</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>De ontvanger stuurt u een document</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Stop de cast van een ander apparaat en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>De ontvanger heeft de afbeelding geannuleerd</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>De ontvanger stuurt u een afbeelding</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>De ontvanger heeft het verzoek geweigerd.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Verzoek geweigerd</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Het systeem van het apparaat ondersteunt dit niet.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Niet ondersteund</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Vraagt aanraakbediening</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Aanraakbediening aan</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Vraagt het scherm te kopiëren</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Scherm wordt gekopieerd</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Wil de ontvanger zien</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Wil casten</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Wacht op casten</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Bezig met casten</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Wil zijn camera tonen</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Camera wordt getoond</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Wil media afspelen</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Media wordt afgespeeld</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Wil foto's tonen</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Foto's worden getoond</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Wil een bestand sturen</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Bestand wordt verstuurd</translation>
    </message>
</context>
</TS>
