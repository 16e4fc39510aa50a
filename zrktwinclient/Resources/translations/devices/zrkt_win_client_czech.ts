<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Nejvýše %1 obrazovky najednou</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Po odpojení toto zařízení nebude moci vysílat. Odpojit?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Připojeno</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Odpojit zařízení</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Po povolení bude %1 moci ovládat tento počítač dotykem.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Dotykové ovládání</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Vysílat může vždy jen jedno zařízení Chromecast; nejprve ukončete současné vysílání.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Odpojit</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Odpojit všechna zařízení?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Odpojit zařízení</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Žádná připojená zařízení</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Zařízení (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Tento počítač již nebude spravovat zařízení přijímače.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Vzdát se řízení</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 ovládá přijímač. Převzít?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Přepnout řízení</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Nyní spravujete přijímač</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Tlačítkem zařízení zobrazíte a spravujete zařízení připojená k přijímači.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Zařízení žádost stáhlo.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Žádost zrušena</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>Verze zařízení je příliš stará; aktualizujte ho a zkuste to znovu.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Přijmout</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 je v hlavním režimu; nyní to nelze.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Přijímač dokument zrušil</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Přijímač vám posílá dokument</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Ukončete vysílání jiného zařízení a zkuste to znovu.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Přijímač obrázek zrušil</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Přijímač vám posílá obrázek</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Odmítnout</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Přijímač žádost odmítl.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Žádost odmítnuta</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Systém zařízení to nepodporuje.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Nepodporováno</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Žádá o dotykové ovládání</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Dotykové ovládání</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Žádá o kopii obrazovky</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Kopírování obrazovky</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Žádá o obraz přijímače</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Zrcadlení</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Žádá o vysílání</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Čeká na vysílání</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Vysílání</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Žádá o zobrazení kamery</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Zobrazuje kameru</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Žádá o přehrání médií</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Přehrává média</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Žádá o zobrazení fotek</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Zobrazuje fotky</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Žádá o odeslání souboru</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Odesílá soubor</translation>
    </message>
</context>
</TS>
