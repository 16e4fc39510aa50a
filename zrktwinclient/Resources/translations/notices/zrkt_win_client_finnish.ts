<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Vastaanotin näyttää jo %1 näyttöä, eikä se voi näyttää enempää kerralla.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Vastaanotin näyttää jo niin monta näyttöä kuin pystyy. Yritä uudelleen, kun jokin niistä päättyy.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Toinen laite otti suuren näytön käyttöönsä, joten lähetyksesi pysähtyi.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Vastaanottimen kuva lakkasi saapumasta, joten sen näkymä suljettiin.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Lähetystä ei voitu aloittaa. Tarkista, että valitsemasi näyttö tai ikkuna on yhä olemassa, ja yritä uudelleen.</translation>
    </message>
</context>
</TS>
