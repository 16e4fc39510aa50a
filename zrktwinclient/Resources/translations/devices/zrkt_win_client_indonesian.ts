<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>QObject</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Maksimal %1 layar sekaligus</translation>
    </message>
</context>
<context>
    <name>ZRDeviceItem</name>
    <message>
        <source>cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>connect_break_tips</source>
        <translation>Setelah diputus, perangkat ini tidak dapat mentransmisikan lagi. Putuskan?</translation>
    </message>
    <message>
        <source>connect_linked</source>
        <translation>Terhubung</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Putuskan perangkat</translation>
    </message>
    <message>
        <source>notify_authorized_touch_confirm</source>
        <translation>Izinkan</translation>
    </message>
    <message>
        <source>notify_authorized_touch_tips</source>
        <translation>Setelah diizinkan, %1 dapat mengoperasikan PC ini dengan sentuhan.</translation>
    </message>
    <message>
        <source>notify_authorized_touch_title</source>
        <translation>Kontrol sentuh</translation>
    </message>
    <message>
        <source>request_chromecast_tips</source>
        <translation>Hanya satu perangkat Chromecast yang dapat mentransmisikan; akhiri transmisi saat ini terlebih dahulu.</translation>
    </message>
</context>
<context>
    <name>ZRDeviceManagerDialog</name>
    <message>
        <source>cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Putuskan</translation>
    </message>
    <message>
        <source>device_disconnect_all_devices_text</source>
        <translation>Putuskan semua perangkat?</translation>
    </message>
    <message>
        <source>device_disconnect_title</source>
        <translation>Putuskan perangkat</translation>
    </message>
    <message>
        <source>device_empty</source>
        <translation>Tidak ada perangkat terhubung</translation>
    </message>
    <message>
        <source>devices_manager_title</source>
        <translation>Perangkat (%1)</translation>
    </message>
    <message>
        <source>quit_grant_content</source>
        <translation>PC ini tidak lagi mengelola perangkat pada penerima.</translation>
    </message>
    <message>
        <source>quit_grant_title</source>
        <translation>Lepaskan kontrol</translation>
    </message>
    <message>
        <source>switching_control_right_content</source>
        <translation>%1 sedang mengontrol penerima. Ambil alih?</translation>
    </message>
    <message>
        <source>switching_control_right_title</source>
        <translation>Alihkan kontrol</translation>
    </message>
</context>
<context>
    <name>ZRGrantHints</name>
    <message>
        <source>been_granted_title</source>
        <translation>Anda kini mengelola penerima</translation>
    </message>
    <message>
        <source>been_granted_content</source>
        <translation>Gunakan tombol perangkat untuk melihat dan mengelola perangkat yang terhubung ke penerima.</translation>
    </message>
</context>
<context>
    <name>ZRNotifyWindow</name>
    <message>
        <source>accept</source>
        <translation>Terima</translation>
    </message>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>client_canceled_content</source>
        <translation>Perangkat membatalkan permintaannya.</translation>
    </message>
    <message>
        <source>client_canceled_title</source>
        <translation>Permintaan dibatalkan</translation>
    </message>
    <message>
        <source>client_version_too_old</source>
        <translation>Versi perangkat terlalu lama; perbarui lalu coba lagi.</translation>
    </message>
    <message>
        <source>common_string_receive</source>
        <translation>Terima</translation>
    </message>
    <message>
        <source>connect_mastering_mode_error</source>
        <translation>%1 dalam mode utama; tidak dapat dilakukan sekarang.</translation>
    </message>
    <message>
        <source>document_transfer_cancel</source>
        <translation>Penerima membatalkan dokumen</translation>
    </message>
    <message>
        <source>document_transfer_notify</source>
        <translation>Penerima mengirimi Anda dokumen</translation>
    </message>
    <message>
        <source>max_support_screen_content</source>
        <translation>Akhiri transmisi perangkat lain, lalu coba lagi.</translation>
    </message>
    <message>
        <source>photo_transfer_cancel</source>
        <translation>Penerima membatalkan gambar</translation>
    </message>
    <message>
        <source>photo_transfer_notify</source>
        <translation>Penerima mengirimi Anda gambar</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>remote_refused_content</source>
        <translation>Penerima menolak permintaan.</translation>
    </message>
    <message>
        <source>remote_refused_title</source>
        <translation>Permintaan ditolak</translation>
    </message>
    <message>
        <source>system_not_support_content</source>
        <translation>Sistem perangkat tidak mendukung ini.</translation>
    </message>
    <message>
        <source>system_not_support_title</source>
        <translation>Tidak didukung</translation>
    </message>
</context>
<context>
    <name>ZRRequestFrame</name>
    <message>
        <source>request_control</source>
        <translation>Meminta kontrol sentuh</translation>
    </message>
    <message>
        <source>content_controling</source>
        <translation>Kontrol sentuh aktif</translation>
    </message>
    <message>
        <source>request_copy_screen</source>
        <translation>Meminta salinan layar</translation>
    </message>
    <message>
        <source>request_state_screen_copying</source>
        <translation>Menyalin layar</translation>
    </message>
    <message>
        <source>request_mirroring_to_client</source>
        <translation>Meminta melihat penerima</translation>
    </message>
    <message>
        <source>content_mirroring</source>
        <translation>Mencerminkan</translation>
    </message>
    <message>
        <source>request_mirroring_to_server</source>
        <translation>Meminta mentransmisikan</translation>
    </message>
    <message>
        <source>request_screen_waiting</source>
        <translation>Menunggu transmisi</translation>
    </message>
    <message>
        <source>content_screening</source>
        <translation>Mentransmisikan</translation>
    </message>
    <message>
        <source>request_camera</source>
        <translation>Meminta menampilkan kamera</translation>
    </message>
    <message>
        <source>content_cameraing</source>
        <translation>Menampilkan kamera</translation>
    </message>
    <message>
        <source>request_media</source>
        <translation>Meminta memutar media</translation>
    </message>
    <message>
        <source>content_mediaing</source>
        <translation>Memutar media</translation>
    </message>
    <message>
        <source>request_photo</source>
        <translation>Meminta menampilkan foto</translation>
    </message>
    <message>
        <source>content_photoing</source>
        <translation>Menampilkan foto</translation>
    </message>
    <message>
        <source>request_file</source>
        <translation>Meminta mengirim berkas</translation>
    </message>
    <message>
        <source>content_filing</source>
        <translation>Mengirim berkas</translation>
    </message>
</context>
</TS>
