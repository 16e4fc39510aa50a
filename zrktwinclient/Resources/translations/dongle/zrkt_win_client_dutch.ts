<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Automatisch verbinden met het scherm…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Klaar om te casten</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Druk op de knop van de dongle om deze pc op het scherm te tonen; houd hem ingedrukt om het casten te starten.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Steek de dongle in het scherm om opnieuw te koppelen en steek hem daarna terug in deze pc.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Opnieuw verbinden…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Het scherm gebruikt een 5 GHz-wifinetwerk dat de draadloze adapter van deze pc niet ondersteunt.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Deze pc heeft geen geldig netwerkadres</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Stel de netwerkadapter in op automatisch een adres verkrijgen (DHCP) en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Op de ontvanger zijn al zoveel apparaten aangesloten als toegestaan.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Bezig met casten</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Beeldkwaliteit</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Vloeiend</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Aanraakbediening</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Indien aan, bedienen aanrakingen op het scherm deze pc.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Beeldverhouding behouden</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Sommige schermen ondersteunen deze instelling niet.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Uitgebreid bureaublad</translation>
    </message>
</context>
</TS>
