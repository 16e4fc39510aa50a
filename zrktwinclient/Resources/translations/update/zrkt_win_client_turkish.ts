<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>En son sürümü kullanıyorsunuz</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>%1 sürümü indiriliyor…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Yeni sürüm mevcut</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Ağ yok, bağlantınızı kontrol edin</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Güncelle ve yükle</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Şimdi yükle</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Yeniden dene</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Güncelle ve yükle</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Hizmet Koşulları</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Gizlilik Politikası</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>Yeni sürüm %1 mevcut</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Güncelle ve yükle</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Şimdi yükle</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Güncelleme</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Yeni sürüm</translation>
    </message>
</context>
</TS>
