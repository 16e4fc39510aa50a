<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Menyambung ke layar secara otomatis…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Siap mentransmisikan</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Tekan tombol pada dongle untuk menampilkan PC ini di layar; tahan untuk mulai mentransmisikan.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Gagal menyambung</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Colokkan dongle ke layar untuk memasangkannya lagi, lalu colokkan kembali ke PC ini.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Menyambung ulang…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Layar menggunakan jaringan Wi-Fi 5 GHz yang tidak didukung adaptor nirkabel PC ini.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>PC ini tidak memiliki alamat jaringan yang valid</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Atur adaptor jaringan agar mendapatkan alamat otomatis (DHCP), lalu coba lagi.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Penerima sudah tersambung dengan jumlah perangkat maksimum.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Sedang mentransmisikan</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Kualitas gambar</translation>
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
        <source>mirror_touch</source>
        <translation>Kontrol sentuh</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Jika aktif, sentuhan di layar mengendalikan PC ini.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Pertahankan rasio aspek</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Beberapa layar tidak mendukung pengaturan ini.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Desktop diperluas</translation>
    </message>
</context>
</TS>
