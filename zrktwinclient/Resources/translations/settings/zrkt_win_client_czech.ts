<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Název tohoto počítače</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Od příštího připojení budou přijímače zobrazovat tento počítač pod novým názvem.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Spouštět po přihlášení</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Nápověda a zlepšování</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Odesílejte anonymní statistiky používání a pomozte nám vylepšit produkt.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>O programu zlepšování uživatelského prostředí</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Program zlepšování uživatelského prostředí</translation>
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
        <translation>Program zlepšování uživatelského prostředí</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Podmínky používání %1 Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Vítejte! Než začnete, přečtěte si naše %4Podmínky používání%3 a %5Zásady ochrany osobních údajů%3. Vysvětlují, jak tento klient pracuje s vašimi zařízeními a jak se nakládá s vašimi údaji.%2%1Volbou „Souhlasím“ přijímáte obojí a můžete klienta začít používat.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Nesouhlasím</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Souhlasím</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Zapojte se do programu zlepšování uživatelského prostředí a pomozte nám vylepšit přenos obrazu.%2%3Během účasti klient shromažďuje %6anonymní statistiky používání%7, například které funkce se používají a jak stabilní jsou připojení. Obsah obrazovky, soubory a osobní údaje se nikdy neshromažďují. Více v našich %5Zásadách ochrany osobních údajů%4.%2%1Program můžete kdykoli opustit v nastavení.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Opustit program zlepšování uživatelského prostředí?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Opustit</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Po opuštění programu klient %3okamžitě přestane odesílat statistiky používání%4.%2%1Tyto statistiky nám pomáhají hledat problémy a vylepšovat přenos obrazu. Znovu se můžete zapojit kdykoli v nastavení.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Program zlepšování uživatelského prostředí</translation>
    </message>
</context>
</TS>
