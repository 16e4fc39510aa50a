<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Käytät uusinta versiota</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Ladataan versiota %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Uusi versio saatavilla</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Ei verkkoyhteyttä, tarkista yhteys</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Päivitä ja asenna</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Asenna nyt</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Yritä uudelleen</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>about</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Päivitä ja asenna</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>Uusi versio %1 on saatavilla</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Päivitä ja asenna</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Asenna nyt</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Päivitys</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Uusi versio</translation>
    </message>
</context>
</TS>
