<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DongleClient</name>
    <message>
        <source>connect_auto</source>
        <translation>Connexion automatique à l’écran…</translation>
    </message>
    <message>
        <source>screen_ready</source>
        <translation>Prêt à diffuser</translation>
    </message>
    <message>
        <source>screen_dongletips</source>
        <translation>Appuyez sur le bouton du dongle pour afficher ce PC à l’écran ; maintenez-le pour lancer la diffusion.</translation>
    </message>
    <message>
        <source>connect_failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>screen_matchdongle</source>
        <translation>Branchez le dongle sur l’écran pour l’appairer à nouveau, puis rebranchez-le sur ce PC.</translation>
    </message>
    <message>
        <source>connect_reconnecting</source>
        <translation>Reconnexion…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>connect_failed_5g_unsupported</source>
        <translation>L’écran utilise un réseau Wi-Fi 5 GHz que l’adaptateur sans fil de ce PC ne prend pas en charge.</translation>
    </message>
    <message>
        <source>connect_iperror</source>
        <translation>Ce PC n'a pas d'adresse réseau valide</translation>
    </message>
    <message>
        <source>connect_setdhcp</source>
        <translation>Configurez la carte réseau pour obtenir une adresse automatiquement (DHCP), puis réessayez.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Le récepteur a déjà atteint le nombre maximal d'appareils connectés.</translation>
    </message>
</context>
<context>
    <name>ZRDongleStreamContolPanel</name>
    <message>
        <source>screen_sharing</source>
        <translation>Diffusion en cours</translation>
    </message>
    <message>
        <source>mirror_quality</source>
        <translation>Qualité d’image</translation>
    </message>
    <message>
        <source>mirror_high_quality</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>mirror_low_quality</source>
        <translation>Fluide</translation>
    </message>
    <message>
        <source>mirror_touch</source>
        <translation>Contrôle tactile</translation>
    </message>
    <message>
        <source>mirror_always_control</source>
        <translation>Activé, les touchers sur l’écran contrôlent ce PC.</translation>
    </message>
    <message>
        <source>screen_keepratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>screen_notsupport</source>
        <translation>Certains écrans ne prennent pas en charge ce réglage.</translation>
    </message>
    <message>
        <source>dongle_expand_mode</source>
        <translation>Bureau étendu</translation>
    </message>
</context>
</TS>
