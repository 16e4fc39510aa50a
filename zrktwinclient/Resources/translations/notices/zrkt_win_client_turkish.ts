<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AppController</name>
    <message>
        <source>mirror_maxdevice</source>
        <translation>Alıcı zaten %1 ekran gösteriyor; aynı anda gösterebileceği en fazla sayı bu.</translation>
    </message>
    <message>
        <source>maxdevice_tip</source>
        <translation>Alıcı gösterebileceği kadar ekranı zaten gösteriyor. Biri durduğunda yeniden deneyin.</translation>
    </message>
    <message>
        <source>race_screen</source>
        <translation>Büyük ekranı başka bir cihaz devraldığı için yansıtmanız durdu.</translation>
    </message>
    <message>
        <source>receivedatatimeout_tip</source>
        <translation>Alıcının görüntüsü gelmez oldu, bu yüzden görünümü kapatıldı.</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>stream_start_failed_tip</source>
        <translation>Yansıtma başlatılamadı. Seçtiğiniz ekranın veya pencerenin hâlâ açık olduğunu denetleyip yeniden deneyin.</translation>
    </message>
</context>
</TS>
