<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Baik</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Mengerti</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Tampilkan juga layar penerima?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Layar Anda sedang dicerminkan. Menampilkan layar penerima di PC ini membuat pencerminan tetap berjalan bersamaan.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Batalkan permintaan</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Menunggu persetujuan</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Penerima sedang dalam mode pembawa acara. Permintaan Anda telah dikirim; harap tunggu persetujuan pembawa acara.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Pembawa acara menolak permintaan Anda.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Transmisi tidak dapat dimulai karena masalah jaringan. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Memuat…</translation>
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
        <translation>Putuskan sambungan</translation>
    </message>
</context>
</TS>
