<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Let op</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Naam van deze pc</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Ontvangers tonen deze pc vanaf de volgende verbinding onder de nieuwe naam.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Starten bij aanmelden</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Hulp en verbetering</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Verstuur anonieme gebruiksstatistieken om ons te helpen het product te verbeteren.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>Over het programma voor gebruikerservaring</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programma voor gebruikerservaring</translation>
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
        <translation>Programma voor gebruikerservaring</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Servicevoorwaarden %1 Privacybeleid</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Welkom! Lees voordat u begint onze %4Servicevoorwaarden%3 en ons %5Privacybeleid%3. Hierin staat hoe deze client met uw apparaten werkt en hoe uw gegevens worden verwerkt.%2%1Door 'Akkoord' te kiezen, accepteert u beide en kunt u de client gaan gebruiken.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Akkoord</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Doe mee aan het programma voor gebruikerservaring en help ons het casten te verbeteren.%2%3Zolang u meedoet, verzamelt de client %6anonieme gebruiksstatistieken%7, zoals welke functies worden gebruikt en hoe stabiel verbindingen zijn. Scherminhoud, bestanden en persoonsgegevens worden nooit verzameld. Lees meer in ons %5Privacybeleid%4.%2%1U kunt het programma op elk moment verlaten in de instellingen.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Het programma voor gebruikerservaring verlaten?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Verlaten</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Als u het programma verlaat, %3stopt de client direct met het verzenden van gebruiksstatistieken%4.%2%1Deze statistieken helpen ons problemen te vinden en het casten te verbeteren. U kunt op elk moment opnieuw meedoen in de instellingen.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programma voor gebruikerservaring</translation>
    </message>
</context>
</TS>
