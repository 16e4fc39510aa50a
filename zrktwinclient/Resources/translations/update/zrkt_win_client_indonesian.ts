<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Anda menggunakan versi terbaru</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Mengunduh versi %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Versi baru tersedia</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Jaringan tidak tersedia, periksa koneksi Anda</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Perbarui dan pasang</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Pasang sekarang</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Coba lagi</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Tentang</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Perbarui dan pasang</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Ketentuan Layanan</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Kebijakan Privasi</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>Versi baru %1 tersedia</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Perbarui dan pasang</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Pasang sekarang</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Pembaruan</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Versi baru</translation>
    </message>
</context>
</TS>
