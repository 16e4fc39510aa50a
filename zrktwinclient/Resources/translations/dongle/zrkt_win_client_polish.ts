<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Automatyczne łączenie z ekranem…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Gotowe do przesyłania</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Naciśnij przycisk na kluczu, aby pokazać ten komputer na ekranie; przytrzymaj, aby rozpocząć przesyłanie.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Nie udało się połączyć</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Podłącz klucz do ekranu, aby go ponownie sparować, a następnie podłącz go z powrotem do tego komputera.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Ponowne łączenie…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Ekran korzysta z sieci Wi-Fi 5 GHz, której karta bezprzewodowa tego komputera nie obsługuje.</translation>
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
        <source>connect_maxconnect_fail</source>
        <translation>Do odbiornika podłączono już maksymalną liczbę urządzeń.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Trwa przesyłanie</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Jakość obrazu</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Płynnie</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Sterowanie dotykiem</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Gdy włączone, dotyk na ekranie steruje tym komputerem.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Niektóre ekrany nie obsługują tego ustawienia.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Rozszerzony pulpit</translation>
    </message>
</context>
</TS>
