<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Enintään %1 näyttöä kerrallaan</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Katkaise</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Katkaisun jälkeen laite ei voi enää lähettää kuvaa. Katkaistaanko?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Katkaise laite</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Salli</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Luvan jälkeen %1 voi ohjata tätä tietokonetta kosketuksella.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Kosketusohjaus</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Vain yksi Chromecast-laite voi lähettää kerrallaan; lopeta ensin nykyinen lähetys.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Katkaise</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Katkaistaanko kaikki laitteet?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Katkaise laite</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Ei yhdistettyjä laitteita</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Laitteet (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Tämä tietokone ei enää hallitse vastaanottimen laitteita.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Luovu hallinnasta</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 ohjaa vastaanotinta. Otetaanko ohjaus?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Vaihda ohjaus</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Hallitset nyt vastaanotinta</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Laitepainikkeella näet ja hallitset vastaanottimeen yhdistettyjä laitteita.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Hyväksy</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Laite perui pyyntönsä.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Pyyntö peruttu</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>Laitteen versio on liian vanha; päivitä se ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Vastaanota</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 on pääohjaustilassa; tätä ei voi tehdä nyt.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Vastaanotin perui asiakirjan</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Vastaanotin lähettää sinulle asiakirjan</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Lopeta toisen laitteen lähetys ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Vastaanotin perui kuvan</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Vastaanotin lähettää sinulle kuvan</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Hylkää</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Vastaanotin hylkäsi pyynnön.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Pyyntö hylätty</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Laitteen järjestelmä ei tue tätä.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Ei tuettu</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Pyytää kosketusohjausta</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Kosketusohjaus päällä</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Pyytää näytön kopiota</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Näyttöä kopioidaan</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Pyytää vastaanottimen kuvaa</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Peilataan</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Pyytää lähetystä</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Odottaa lähetystä</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Lähettää</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Pyytää näyttää kameransa</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Näyttää kameraa</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Pyytää toistaa mediaa</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Toistaa mediaa</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Pyytää näyttää kuvia</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Näyttää kuvia</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Pyytää lähettää tiedoston</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Lähettää tiedostoa</translation>
    </message>
</context>
</TS>
