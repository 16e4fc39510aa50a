<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>%1 uygulamasından çık</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Büyük ekranda gösterilen bağlantı kodunu girin</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>9 karakterli kod kullan</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>6 karakterli kod kullan</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Bağlanmak için kodu yazın</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Bağlanılamadı. Kodu ve ağı kontrol edip tekrar deneyin.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>Bağlantı kesildi.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Alıcıya izin verilen en fazla sayıda cihaz zaten bağlı.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Ya da bu ağda bulunan bir alıcı seçin</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Ağ bağlantısı yok</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Bu bilgisayarı bir ağa bağlayın; kod girişi kendiliğinden geri gelir.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Bu bilgisayarın geçerli bir ağ adresi yok</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Ağ bağdaştırıcısını adresi otomatik alacak (DHCP) şekilde ayarlayıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Bu bilgisayara ad verin</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Alıcılar bu bilgisayarı bir sonraki bağlantıdan itibaren yeni adıyla gösterecek.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Alıcının keşif kodunu girin</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Yeniden bağlanılsın mı?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Yeniden bağlan</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Alıcıya yeniden ulaşılabiliyor. Yeniden bağlanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Alıcının ekranı da gösterilsin mi?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Ekranınız yansıtılıyor. Alıcının ekranını bu bilgisayarda göstermek yansıtmayı durdurmaz.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Hakkında</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Yeniden bağlanılsın mı?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Alıcıya yeniden ulaşılabiliyor. Yeniden bağlanmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Kod yanlış, lütfen tekrar deneyin</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Bu bilgisayar bağlandığında alıcılar bu adı gösterir.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Yeniden bağlan</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>En fazla %1 karakter</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Alıcı</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Alıcı adı</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Son bağlantı</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Pencereyi göster</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Pencereyi gizle</translation>
    </message>
</context>
</TS>
