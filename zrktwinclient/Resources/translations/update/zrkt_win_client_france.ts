<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZRCheckUpdateDialog</name>
    <message>
        <source>about_no_upgrade</source>
        <translation>Vous utilisez la dernière version</translation>
    </message>
    <message>
        <source>about_downloading_upgrade</source>
        <translation>Téléchargement de la version %1…</translation>
    </message>
    <message>
        <source>about_update_newversion</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>network_error</source>
        <translation>Réseau indisponible, vérifiez votre connexion</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Mettre à jour et installer</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Installer maintenant</translation>
    </message>
    <message>
        <source>about_retry_update</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>ZRCheckUpdate</name>
    <message>
        <source>Dialog</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>about</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Mettre à jour et installer</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>checkupdate_Terms_of_Service_label</source>
        <translation>Conditions d'utilisation</translation>
    </message>
    <message>
        <source>checkupdate_Privacy_Policy_label</source>
        <translation>Politique de confidentialité</translation>
    </message>
</context>
<context>
    <name>YFUpdateDialog</name>
    <message>
        <source>update_newtips</source>
        <translation>La nouvelle version %1 est disponible</translation>
    </message>
    <message>
        <source>about_update_and_install</source>
        <translation>Mettre à jour et installer</translation>
    </message>
    <message>
        <source>update_install</source>
        <translation>Installer maintenant</translation>
    </message>
    <message>
        <source>update_download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>YFUpdateDialog</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Nouvelle version</translation>
    </message>
</context>
</TS>
