<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Lopeta %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Katkaise yhteys</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Yhdistetään…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Anna suurella näytöllä näkyvä yhteyskoodi</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Käytä 9-merkkistä koodia</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Käytä 6-merkkistä koodia</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Kirjoita koodi yhdistääksesi</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Yhteyden muodostus epäonnistui. Tarkista koodi ja verkko ja yritä uudelleen.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>Yhteys katkesi.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Vastaanottimeen on jo yhdistetty enimmäismäärä laitteita.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Tai valitse tästä verkosta löytynyt vastaanotin</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Ei verkkoyhteyttä</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Yhdistä tämä tietokone verkkoon; koodin syöttö palaa itsestään.</translation>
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
        <source>settings_change_name</source>
        <translation>Nimeä tämä tietokone</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Huomautus</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Seuraavasta yhteydestä alkaen vastaanottimet näyttävät tämän tietokoneen uudella nimellä.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Anna vastaanottimen hakukoodi</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Yhdistetäänkö uudelleen?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Yhdistä uudelleen</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Vastaanotin on taas tavoitettavissa. Yhdistetäänkö siihen uudelleen?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Näytetäänkö myös vastaanottimen näyttö?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Näyttöäsi peilataan. Vastaanottimen näytön näyttäminen tällä tietokoneella ei keskeytä peilausta.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Tietoja</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Kehote</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Yhdistetäänkö uudelleen?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Vastaanotin on taas tavoitettavissa. Yhdistetäänkö siihen uudelleen?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Väärä koodi, yritä uudelleen</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Vastaanottimet näyttävät tämän nimen, kun tämä tietokone yhdistää niihin.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Yhdistä uudelleen</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>Enintään %1 merkkiä</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Vastaanotin</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Vastaanottimen nimi</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Viimeksi yhdistetty</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Näytä ikkuna</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Piilota ikkuna</translation>
    </message>
</context>
</TS>
