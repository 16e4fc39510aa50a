<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Używasz najnowszej wersji</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Pobieranie wersji %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Dostępna jest nowa wersja</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Brak sieci, sprawdź połączenie</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Zaktualizuj i zainstaluj</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Zainstaluj teraz</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Zaktualizuj i zainstaluj</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Warunki korzystania z usługi</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Polityka prywatności</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>Dostępna jest nowa wersja %1</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Zaktualizuj i zainstaluj</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Zainstaluj teraz</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nowa wersja</translation>
    </message>
</context>
</TS>
