<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Anladım</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Alıcının ekranı da gösterilsin mi?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Ekranınız yansıtılıyor. Alıcının ekranını bu bilgisayarda göstermek yansıtmayı aynı anda sürdürür.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>İsteği iptal et</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Onay bekleniyor</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Alıcı sunucu modunda. İsteğiniz gönderildi; lütfen sunucunun onaylamasını bekleyin.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Sunucu isteğinizi reddetti.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Bir ağ sorunu nedeniyle yayın başlatılamadı. Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Yükleniyor…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
</context>
<context>
    <name>ZRMainWindow</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Bağlantıyı kes</translation>
    </message>
</context>
</TS>
