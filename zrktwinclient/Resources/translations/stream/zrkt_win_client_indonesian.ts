<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>ApplicationWindow</name>
    <message>
        <source>window_casting_tip</source>
        <translation>Mentransmisikan</translation>
    </message>
    <message>
        <source>label_casting_title</source>
        <translation>Mentransmisikan</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Mentransmisikan layar</translation>
    </message>
    <message>
        <source>mirror_pause</source>
        <translation>Transmisi dijeda</translation>
    </message>
    <message>
        <source>applicationwindow_full_screen</source>
        <translation>Layar penuh</translation>
    </message>
    <message>
        <source>applicationwindow_split_screen</source>
        <translation>Layar terbagi</translation>
    </message>
    <message>
        <source>applicationwindow_hover_pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>applicationwindow_hover_resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>applicationwindow_hover_switchwindow</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>applicationwindow_touch</source>
        <translation>Sentuh</translation>
    </message>
    <message>
        <source>applicationwindow_more</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>applicationwindow_hover_close</source>
        <translation>Hentikan</translation>
    </message>
</context>
<context>
    <name>ZRMirrorToolbarMore</name>
    <message>
        <source>ZRMirrorToolbarMore</source>
        <translation>Opsi transmisi</translation>
    </message>
    <message>
        <source>applicationwindow_clarity</source>
        <translation>Kejernihan</translation>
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
        <translation>Lancar</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio</source>
        <translation>Pertahankan rasio aspek</translation>
    </message>
    <message>
        <source>applicationwindow_aspect_ratio_tip</source>
        <translation>Tampilkan gambar tanpa meregangkannya</translation>
    </message>
</context>
<context>
    <name>ZRWindowCaptureItem</name>
    <message>
        <source>computer_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>extend_screen</source>
        <translation>Layar perluasan</translation>
    </message>
</context>
<context>
    <name>NormalStreamControlPanel</name>
    <message>
        <source>computer_desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>window</source>
        <translation>Jendela</translation>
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
        <translation>Terhubung</translation>
    </message>
    <message>
        <source>mirror_title</source>
        <translation>Cerminkan ke layar besar</translation>
    </message>
    <message>
        <source>mirror_content</source>
        <translation>Tampilkan desktop atau satu jendela</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>reverse_sync_title</source>
        <translation>Tampilkan layar besar di sini</translation>
    </message>
    <message>
        <source>reverse_sync_content</source>
        <translation>Lihat dan kendalikan penerima dari PC ini</translation>
    </message>
    <message>
        <source>mirror_cancle</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>function_mirror</source>
        <translation>Mulai transmisi</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>applicationwindow_close_tip</source>
        <translation>Jendela ini telah ditutup. Silakan pilih yang lain.</translation>
    </message>
    <message>
        <source>applicationwindow_nosupport_tip</source>
        <translation>Jendela ini tidak dapat ditransmisikan. Silakan pilih yang lain.</translation>
    </message>
</context>
<context>
    <name>ZRStreamFloatWin</name>
    <message>
        <source>ZRStreamFloatWin</source>
        <translation>Jeda transmisi</translation>
    </message>
</context>
</TS>
