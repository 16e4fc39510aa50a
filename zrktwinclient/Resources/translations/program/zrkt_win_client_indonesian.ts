<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Keluar dari %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Tersambung</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Menyambungkan…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Masukkan kode sambungan yang tampil di layar besar</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Gunakan kode 9 karakter</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Gunakan kode 6 karakter</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Ketik kode untuk menyambung</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Tidak dapat tersambung. Periksa kode dan jaringan, lalu coba lagi.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>Sambungan terputus.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Penerima sudah tersambung dengan jumlah perangkat maksimum.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Atau pilih penerima yang ditemukan di jaringan ini</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Tidak ada koneksi jaringan</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Sambungkan PC ini ke jaringan; kolom kode akan muncul kembali dengan sendirinya.</translation>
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
        <source>settings_change_name</source>
        <translation>Beri nama PC ini</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Mulai sambungan berikutnya, penerima akan menampilkan PC ini dengan nama baru.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Masukkan kode penemuan penerima</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Sambungkan ulang?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Sambungkan ulang</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Penerima dapat dijangkau lagi. Sambungkan ulang?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Tampilkan juga layar penerima?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Layar Anda sedang dicerminkan. Menampilkan layar penerima di PC ini tetap menjalankan pencerminan.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Tentang</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Permintaan</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Sambungkan ulang?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Penerima dapat dijangkau lagi. Sambungkan ulang?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Kode salah, silakan coba lagi</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Penerima menampilkan nama ini saat PC ini tersambung.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Sambungkan ulang</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Maksimal %1 karakter</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Penerima</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Nama penerima</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Terakhir tersambung</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Tampilkan jendela</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Sembunyikan jendela</translation>
    </message>
</context>
</TS>
