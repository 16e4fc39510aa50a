<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Aynı anda en fazla %1 ekran</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Bağlantı kesilince bu cihaz yayın yapamaz. Bağlantı kesilsin mi?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Cihazın bağlantısını kes</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>İzin ver</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>İzin verilince %1 bu bilgisayarı dokunarak kullanabilir.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Dokunmatik kontrol</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Aynı anda yalnızca bir Chromecast cihazı yayın yapabilir; önce mevcut yayını bitirin.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Tüm cihazların bağlantısı kesilsin mi?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Cihazın bağlantısını kes</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Bağlı cihaz yok</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Cihazlar (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>Bu bilgisayar artık alıcıdaki cihazları yönetmeyecek.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Kontrolü bırak</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 alıcıyı kontrol ediyor. Devralınsın mı?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Kontrolü değiştir</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Artık alıcıyı yönetiyorsunuz</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Cihaz düğmesiyle alıcıya bağlı cihazları görüp yönetebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Kabul et</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Cihaz isteğini geri çekti.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>İstek iptal edildi</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>Cihazın sürümü çok eski; güncelleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 ana modda; bu şu an yapılamaz.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Alıcı belgeyi iptal etti</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Alıcı size bir belge gönderiyor</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Başka bir cihazın yayınını bitirip yeniden deneyin.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Alıcı resmi iptal etti</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Alıcı size bir resim gönderiyor</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Alıcı isteği reddetti.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>İstek reddedildi</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Cihazın sistemi bunu desteklemiyor.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Desteklenmiyor</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Dokunmatik kontrol istiyor</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Dokunmatik kontrol açık</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Ekran kopyası istiyor</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Ekran kopyalanıyor</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Alıcıyı görmek istiyor</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Yansıtılıyor</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Yayın yapmak istiyor</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Yayın bekleniyor</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Yayında</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Kamerasını göstermek istiyor</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Kamera gösteriliyor</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Medya oynatmak istiyor</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Medya oynatılıyor</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Fotoğraf göstermek istiyor</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Fotoğraflar gösteriliyor</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Dosya göndermek istiyor</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Dosya gönderiliyor</translation>
    </message>
</context>
</TS>
