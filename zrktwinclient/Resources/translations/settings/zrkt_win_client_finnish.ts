<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Nimeä tämä tietokone</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Seuraavasta yhteydestä alkaen vastaanottimet näyttävät tämän tietokoneen uudella nimellä.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Käynnistä kirjautumisen yhteydessä</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Ohje ja kehittäminen</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Lähetä nimettömiä käyttötilastoja ja auta meitä kehittämään tuotetta.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>Tietoa käyttökokemusohjelmasta</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Käyttökokemusohjelma</translation>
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
        <translation>Käyttökokemusohjelma</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Käyttöehdot %1 Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Tervetuloa! Lue ennen aloittamista %4käyttöehtomme%3 ja %5tietosuojakäytäntömme%3. Niissä kerrotaan, miten tämä sovellus toimii laitteidesi kanssa ja miten tietojasi käsitellään.%2%1Valitsemalla ”Hyväksyn” hyväksyt molemmat ja voit alkaa käyttää sovellusta.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Hylkään</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Hyväksyn</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Liity käyttökokemusohjelmaan ja auta meitä parantamaan näytön jakamista.%2%3Osallistumisesi aikana sovellus kerää %6nimettömiä käyttötilastoja%7, kuten mitä toimintoja käytetään ja kuinka vakaita yhteydet ovat. Näytön sisältöä, tiedostoja tai henkilötietoja ei koskaan kerätä. Lue lisää %5tietosuojakäytännöstämme%4.%2%1Voit erota ohjelmasta milloin tahansa asetuksissa.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Haluatko erota käyttökokemusohjelmasta?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Eroa</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Ei nyt</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Kun eroat, sovellus %3lopettaa käyttötilastojen lähettämisen heti%4.%2%1Tilastot auttavat meitä löytämään ongelmia ja parantamaan näytön jakamista. Voit liittyä uudelleen milloin tahansa asetuksissa.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Käyttökokemusohjelma</translation>
    </message>
</context>
</TS>
