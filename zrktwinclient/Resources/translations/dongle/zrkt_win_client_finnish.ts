<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Yhdistetään näyttöön automaattisesti…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Valmis lähettämään</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Paina donglen painiketta näyttääksesi tämän tietokoneen näytöllä; pidä pohjassa aloittaaksesi lähetyksen.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Yhteys epäonnistui</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Liitä dongle näyttöön pariliittääksesi sen uudelleen ja liitä se sitten takaisin tähän tietokoneeseen.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Yhdistetään uudelleen…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>Näyttö käyttää 5 GHz:n Wi-Fi-verkkoa, jota tämän tietokoneen langaton sovitin ei tue.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Tällä tietokoneella ei ole kelvollista verkko-osoitetta</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Aseta verkkosovitin hakemaan osoite automaattisesti (DHCP) ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Vastaanottimeen on jo yhdistetty enimmäismäärä laitteita.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Lähetetään</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Kuvanlaatu</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Sujuva</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Kosketusohjaus</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Kun päällä, näytön kosketukset ohjaavat tätä tietokonetta.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Säilytä kuvasuhde</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Kaikki näytöt eivät tue tätä asetusta.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Laajennettu työpöytä</translation>
    </message>
</context>
</TS>
