<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Diesen PC benennen</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Empfänger zeigen diesen PC ab der nächsten Verbindung unter dem neuen Namen an.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Hilfe und Verbesserung</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Senden Sie anonyme Nutzungsstatistiken, um uns bei der Verbesserung des Produkts zu helfen.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>Über das Programm zur Verbesserung der Benutzerfreundlichkeit</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programm zur Verbesserung der Benutzerfreundlichkeit</translation>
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
        <translation>Programm zur Verbesserung der Benutzerfreundlichkeit</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Nutzungsbedingungen %1 Datenschutzerklärung</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Willkommen! Bitte lesen Sie vor dem ersten Übertragen unsere %4Nutzungsbedingungen%3 und unsere %5Datenschutzerklärung%3. Sie erklären, wie dieser Client mit Ihren Geräten arbeitet und wie Ihre Daten behandelt werden.%2%1Mit „Zustimmen“ akzeptieren Sie beide und können den Client verwenden.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Zustimmen</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Nehmen Sie am Programm zur Verbesserung der Benutzerfreundlichkeit teil und helfen Sie uns, die Übertragung zu verbessern.%2%3Während Ihrer Teilnahme erfasst der Client %6anonyme Nutzungsstatistiken%7, etwa welche Funktionen verwendet werden und wie stabil Verbindungen sind. Bildschirminhalte, Dateien und persönliche Daten werden nie erfasst. Mehr dazu in unserer %5Datenschutzerklärung%4.%2%1Sie können das Programm jederzeit in den Einstellungen verlassen.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Programm zur Verbesserung der Benutzerfreundlichkeit verlassen?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Verlassen</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Wenn Sie das Programm verlassen, %3sendet der Client sofort keine Nutzungsstatistiken mehr%4.%2%1Diese Statistiken helfen uns, Probleme zu finden und die Übertragung zu verbessern. Sie können jederzeit in den Einstellungen wieder teilnehmen.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programm zur Verbesserung der Benutzerfreundlichkeit</translation>
    </message>
</context>
</TS>
