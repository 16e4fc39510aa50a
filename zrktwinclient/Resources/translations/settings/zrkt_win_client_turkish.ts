<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Not</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Bu bilgisayara ad verin</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Alıcılar bu bilgisayarı bir sonraki bağlantıdan itibaren yeni adıyla gösterecek.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Oturum açıldığında başlat</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Yardım ve iyileştirme</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Ürünü geliştirmemize yardımcı olmak için anonim kullanım istatistikleri gönderin.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>Kullanıcı deneyimi programı hakkında</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Kullanıcı deneyimi programı</translation>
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
        <translation>Kullanıcı deneyimi programı</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Hizmet Koşulları %1 Gizlilik Politikası</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Hoş geldiniz! Başlamadan önce lütfen %4Hizmet Koşulları%3 ve %5Gizlilik Politikası%3 belgelerimizi okuyun. Bu belgeler, bu istemcinin cihazlarınızla nasıl çalıştığını ve verilerinizin nasıl işlendiğini açıklar.%2%1“Kabul ediyorum” seçeneğiyle ikisini de kabul eder ve istemciyi kullanmaya başlarsınız.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Reddediyorum</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Kabul ediyorum</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Kullanıcı deneyimi programına katılın ve yansıtmayı geliştirmemize yardımcı olun.%2%3Katıldığınız sürece istemci, hangi özelliklerin kullanıldığı ve bağlantıların ne kadar kararlı olduğu gibi %6anonim kullanım istatistikleri%7 toplar. Ekran içeriği, dosyalar ve kişisel veriler asla toplanmaz. Ayrıntılar için %5Gizlilik Politikası%4 belgemize bakın.%2%1Programdan istediğiniz zaman ayarlardan ayrılabilirsiniz.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Kullanıcı deneyimi programından ayrılmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Ayrıl</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Ayrıldığınızda istemci %3kullanım istatistiklerini göndermeyi hemen durdurur%4.%2%1Bu istatistikler sorunları bulmamıza ve yansıtmayı geliştirmemize yardımcı olur. İstediğiniz zaman ayarlardan yeniden katılabilirsiniz.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Kullanıcı deneyimi programı</translation>
    </message>
</context>
</TS>
