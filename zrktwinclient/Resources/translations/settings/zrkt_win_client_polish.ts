<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Nazwa tego komputera</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Od następnego połączenia odbiorniki będą wyświetlać ten komputer pod nową nazwą.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Pomoc i ulepszenia</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Wysyłaj anonimowe statystyki użytkowania, aby pomóc nam ulepszać produkt.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>O programie poprawy jakości</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Program poprawy jakości</translation>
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
        <translation>Program poprawy jakości</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Warunki korzystania %1 Polityka prywatności</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Witamy! Zanim zaczniesz, przeczytaj nasze %4Warunki korzystania%3 i %5Politykę prywatności%3. Wyjaśniają one, jak ten klient współpracuje z Twoimi urządzeniami i jak przetwarzane są Twoje dane.%2%1Wybierając „Akceptuję”, akceptujesz oba dokumenty i możesz zacząć korzystać z klienta.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Odrzucam</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Akceptuję</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Dołącz do programu poprawy jakości i pomóż nam ulepszać przesyłanie obrazu.%2%3Podczas udziału klient zbiera %6anonimowe statystyki użytkowania%7, na przykład które funkcje są używane i jak stabilne są połączenia. Zawartość ekranu, pliki i dane osobowe nigdy nie są zbierane. Więcej informacji znajdziesz w naszej %5Polityce prywatności%4.%2%1Możesz opuścić program w dowolnym momencie w ustawieniach.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Opuścić program poprawy jakości?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Opuść</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Nie teraz</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Po opuszczeniu programu klient %3natychmiast przestaje wysyłać statystyki użytkowania%4.%2%1Te statystyki pomagają nam znajdować problemy i ulepszać przesyłanie obrazu. Możesz ponownie dołączyć w dowolnym momencie w ustawieniach.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Program poprawy jakości</translation>
    </message>
</context>
</TS>
