<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Dobrze</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Rozumiem</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Pokazać też ekran odbiornika?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Twój ekran jest dublowany. Wyświetlenie ekranu odbiornika na tym komputerze nie przerwie dublowania.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Anuluj prośbę</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Oczekiwanie na zgodę</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Odbiornik jest w trybie prowadzącego. Prośba została wysłana; poczekaj, aż prowadzący ją zatwierdzi.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Prowadzący odrzucił Twoją prośbę.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Nie udało się rozpocząć przesyłania z powodu problemu z siecią. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Wczytywanie…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
</context>
<context>
    <name>ZRMainWindow</name>
    <message>
        <source>app_name</source>
        <translation>QuorvelDorud</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Rozłącz</translation>
    </message>
</context>
</TS>
