<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>MainWindow</name>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>settings_confirm</source>
        <translation>Selvä</translation>
    </message>
    <message>
        <source>desktop_ok</source>
        <translation>Ymmärretty</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Näytetäänkö myös vastaanottimen näyttö?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Näyttöäsi peilataan. Kun vastaanottimen näyttö näytetään tässä tietokoneessa, peilaus jatkuu samaan aikaan.</translation>
    </message>
    <message>
        <source>master_request_cancel</source>
        <translation>Peruuta pyyntö</translation>
    </message>
    <message>
        <source>master_request_wait</source>
        <translation>Odotetaan hyväksyntää</translation>
    </message>
    <message>
        <source>master_request_tips</source>
        <translation>Vastaanotin on juontajatilassa. Pyyntösi on lähetetty; odota, että juontaja hyväksyy sen.</translation>
    </message>
    <message>
        <source>master_request_refuse</source>
        <translation>Juontaja hylkäsi pyyntösi.</translation>
    </message>
    <message>
        <source>networkerror_apply_again</source>
        <translation>Suoratoisto ei alkanut verkko-ongelman vuoksi. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>loading...</source>
        <translation>Ladataan…</translation>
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
        <translation>Katkaise yhteys</translation>
    </message>
</context>
</TS>
