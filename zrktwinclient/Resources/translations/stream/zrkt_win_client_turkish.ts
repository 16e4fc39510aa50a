<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Yansıtılıyor</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Yansıtılıyor</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Ekran yansıtılıyor</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Yansıtma duraklatıldı</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Tam ekran</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Bölünmüş</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Dokunma</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Diğer</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Durdur</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Yansıtma seçenekleri</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Netlik</translation>
    </message>
    <message>
        <source>mirror_ultra_high_quality</source>
        <translation>Ultra HD</translation>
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
        <source>applicationwindow_aspect_ratio</source>
        <translation>En boy oranını koru</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Görüntüyü germeden göster</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Genişletilmiş ekran</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Masaüstü</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Pencereler</translation>
    </message>
</context>
<context>
    <name>ZRNormalStreamContolPanel</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Bağlandı</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Büyük ekrana yansıt</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Masaüstünüzü veya tek bir pencereyi gösterin</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Büyük ekranı burada göster</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Alıcıyı bu bilgisayardan görün ve yönetin</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Yansıtmayı başlat</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Bu pencere kapatıldı. Lütfen başka birini seçin.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Bu pencere yansıtılamaz. Lütfen başka birini seçin.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Yansıtmayı duraklat</translation>
    </message>
</context>
</TS>
