<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Zakończ %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Połączono</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Rozłącz</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Łączenie…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Wpisz kod połączenia wyświetlany na dużym ekranie</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Użyj kodu 9-znakowego</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Użyj kodu 6-znakowego</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Wpisz kod, aby się połączyć</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Nie udało się połączyć. Sprawdź kod i sieć, a potem spróbuj ponownie.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>Połączenie zostało przerwane.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Do odbiornika podłączono już maksymalną liczbę urządzeń.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Lub wybierz odbiornik znaleziony w tej sieci</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Brak połączenia z siecią</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Podłącz ten komputer do sieci; wpisywanie kodu wróci samo.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Ten komputer nie ma prawidłowego adresu sieciowego</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Ustaw kartę sieciową na automatyczne uzyskiwanie adresu (DHCP) i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Nazwa tego komputera</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Uwaga</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Od następnego połączenia odbiorniki będą wyświetlać ten komputer pod nową nazwą.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Wpisz kod wykrywania odbiornika</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Połączyć ponownie?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Odbiornik jest znów dostępny. Czy połączyć się ponownie?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Pokazać też ekran odbiornika?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Twój ekran jest dublowany. Pokazanie ekranu odbiornika na tym komputerze nie przerwie dublowania.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>about</source>
        <translation>O programie</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Monit</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Połączyć ponownie?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Odbiornik jest znów dostępny. Czy połączyć się ponownie?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Nieprawidłowy kod, spróbuj ponownie</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Odbiorniki wyświetlają tę nazwę, gdy ten komputer się z nimi łączy.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Maksymalnie %1 znaków</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Odbiornik</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Nazwa odbiornika</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Ostatnie połączenie</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Ukryj okno</translation>
    </message>
</context>
</TS>
