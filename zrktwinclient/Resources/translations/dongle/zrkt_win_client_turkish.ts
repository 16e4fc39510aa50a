<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Ekrana otomatik olarak bağlanılıyor…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Yansıtmaya hazır</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Bu bilgisayarı ekranda göstermek için dongle düğmesine basın; yansıtmayı başlatmak için basılı tutun.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Bağlantı başarısız</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Yeniden eşleştirmek için dongle’ı ekrana takın, ardından bu bilgisayara geri takın.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Yeniden bağlanılıyor…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Ekran, bu bilgisayarın kablosuz adaptörünün desteklemediği 5 GHz Wi-Fi ağını kullanıyor.</translation>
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
        <source>connect_maxconnect_fail</source>
        <translation>Alıcıya izin verilen en fazla sayıda cihaz zaten bağlı.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Yansıtılıyor</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Görüntü kalitesi</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Akıcı</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Dokunmatik kontrol</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Açıkken ekrandaki dokunuşlar bu bilgisayarı kontrol eder.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>En boy oranını koru</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Bazı ekranlar bu ayarı desteklemez.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Genişletilmiş masaüstü</translation>
    </message>
</context>
</TS>
