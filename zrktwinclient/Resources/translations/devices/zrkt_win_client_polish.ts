<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Najwyżej %1 ekrany naraz</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Po rozłączeniu to urządzenie nie będzie mogło przesyłać obrazu. Rozłączyć?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Rozłącz urządzenie</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Zezwól</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Po zezwoleniu %1 będzie mógł sterować tym komputerem dotykiem.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Sterowanie dotykiem</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Tylko jedno urządzenie Chromecast może przesyłać naraz; najpierw zakończ bieżące przesyłanie.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Rozłączyć wszystkie urządzenia?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Rozłącz urządzenie</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Brak połączonych urządzeń</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Urządzenia (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Ten komputer przestanie zarządzać urządzeniami odbiornika.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Oddaj sterowanie</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 steruje odbiornikiem. Przejąć?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Zmień sterowanie</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Zarządzasz teraz odbiornikiem</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Przycisk urządzeń pokazuje urządzenia połączone z odbiornikiem i pozwala nimi zarządzać.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Akceptuj</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Urządzenie wycofało prośbę.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Prośba anulowana</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>Wersja urządzenia jest za stara; zaktualizuj je i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Odbierz</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 jest w trybie nadrzędnym; teraz to niemożliwe.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Odbiornik anulował dokument</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Odbiornik wysyła ci dokument</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Zakończ przesyłanie z innego urządzenia i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Odbiornik anulował obraz</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Odbiornik wysyła ci obraz</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Odbiornik odrzucił prośbę.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Prośba odrzucona</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>System urządzenia tego nie obsługuje.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Nieobsługiwane</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Prosi o sterowanie dotykiem</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Sterowanie dotykiem</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Prosi o kopię ekranu</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Kopiowanie ekranu</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Prosi o obraz odbiornika</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Odbicie ekranu</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Prosi o przesyłanie</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Oczekiwanie na przesyłanie</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Przesyłanie</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Prosi o pokazanie kamery</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Pokazuje kamerę</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Prosi o odtworzenie multimediów</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Odtwarza multimedia</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Prosi o pokazanie zdjęć</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Pokazuje zdjęcia</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Prosi o wysłanie pliku</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Wysyła plik</translation>
    </message>
</context>
</TS>
