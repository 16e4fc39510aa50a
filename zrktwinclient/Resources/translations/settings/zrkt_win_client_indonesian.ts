<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Catatan</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Beri nama PC ini</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Mulai sambungan berikutnya, penerima akan menampilkan PC ini dengan nama baru.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Mulai saat masuk</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Bantuan dan peningkatan</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Kirim statistik penggunaan anonim untuk membantu kami meningkatkan produk.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>Tentang program pengalaman pengguna</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Program pengalaman pengguna</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Čeština</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Suomi</source>
        <translation>Suomi</translation>
    </message>
</context>
<context>
    <name>ZRUserExperiencePlan</name>
    <message>
        <source>ZRUserExperiencePlan</source>
        <translation>Program pengalaman pengguna</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Ketentuan Layanan %1 Kebijakan Privasi</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Selamat datang! Sebelum mulai, bacalah %4Ketentuan Layanan%3 dan %5Kebijakan Privasi%3 kami. Keduanya menjelaskan cara klien ini bekerja dengan perangkat Anda dan cara data Anda ditangani.%2%1Dengan memilih "Setuju", Anda menerima keduanya dan dapat mulai menggunakan klien.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Tolak</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Setuju</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Ikuti program pengalaman pengguna dan bantu kami meningkatkan transmisi layar.%2%3Selama Anda ikut, klien mengumpulkan %6statistik penggunaan anonim%7, seperti fitur yang digunakan dan seberapa stabil koneksi. Isi layar, file, dan data pribadi tidak pernah dikumpulkan. Baca selengkapnya di %5Kebijakan Privasi%4 kami.%2%1Anda dapat keluar dari program kapan saja di pengaturan.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Keluar dari program pengalaman pengguna?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Nanti saja</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Jika Anda keluar, klien %3langsung berhenti mengirim statistik penggunaan%4.%2%1Statistik ini membantu kami menemukan masalah dan meningkatkan transmisi layar. Anda dapat ikut lagi kapan saja di pengaturan.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Program pengalaman pengguna</translation>
    </message>
</context>
</TS>
