<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Penerima sudah menampilkan %1 layar, jumlah terbanyak yang dapat ditampilkan sekaligus.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Penerima sudah menampilkan layar sebanyak yang ia mampu. Coba lagi setelah salah satunya berhenti.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Perangkat lain telah mengambil alih layar besar, sehingga transmisi Anda berhenti.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Gambar dari penerima berhenti datang, sehingga tampilannya ditutup.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Transmisi tidak dapat dimulai. Pastikan layar atau jendela yang dipilih masih ada, lalu coba lagi.</translation>
    </message>
</context>
</TS>
