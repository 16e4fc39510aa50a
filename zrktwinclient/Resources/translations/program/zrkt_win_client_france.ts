<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>menu_quit</source>
        <translation>Quitter %1</translation>
    </message>
</context>
<context>
    <name>ZRKTWinClient</name>
    <message>
        <source>connect_linked</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>connect_break</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>desktop_connecting</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>home_connet_tips</source>
        <translation>Saisissez le code de connexion affiché sur le grand écran</translation>
    </message>
    <message>
        <source>home_link_change_advance_tips</source>
        <translation>Utiliser un code à 9 caractères</translation>
    </message>
    <message>
        <source>home_link_change_simple_tips</source>
        <translation>Utiliser un code à 6 caractères</translation>
    </message>
    <message>
        <source>connect_tips</source>
        <translation>Saisissez le code pour vous connecter</translation>
    </message>
    <message>
        <source>connect_error</source>
        <translation>Connexion impossible. Vérifiez le code et le réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>connect_breaked</source>
        <translation>La connexion a été interrompue.</translation>
    </message>
    <message>
        <source>connect_maxconnect_fail</source>
        <translation>Le récepteur a déjà atteint le nombre maximal d'appareils connectés.</translation>
    </message>
    <message>
        <source>client_search_tip</source>
        <translation>Ou choisissez un récepteur trouvé sur ce réseau</translation>
    </message>
    <message>
        <source>connect_nonetwork_title</source>
        <translation>Aucune connexion réseau</translation>
    </message>
    <message>
        <source>connect_auto_enter</source>
        <translation>Connectez ce PC à un réseau ; la saisie du code reviendra d'elle-même.</translation>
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
        <source>settings_change_name</source>
        <translation>Nommer ce PC</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Les récepteurs afficheront ce PC sous son nouveau nom dès la prochaine connexion.</translation>
    </message>
    <message>
        <source>notify_servicediscovery_title</source>
        <translation>Saisissez le code de découverte du récepteur</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Se reconnecter ?</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Le récepteur est de nouveau joignable. Voulez-vous vous y reconnecter ?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_tip</source>
        <translation>Afficher aussi l'écran du récepteur ?</translation>
    </message>
    <message>
        <source>notify_mirror_and_sync_label</source>
        <translation>Votre écran est en cours de duplication. Afficher l'écran du récepteur sur ce PC laisse la duplication se poursuivre.</translation>
    </message>
</context>
<context>
    <name>ZRMainMenu</name>
    <message>
        <source>settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>about</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>ZRNotifyMsgDialog</name>
    <message>
        <source>ZRNotifyMsgDialog</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>connect_reconnect</source>
        <translation>Se reconnecter ?</translation>
    </message>
    <message>
        <source>reconnect_tips</source>
        <translation>Le récepteur est de nouveau joignable. Voulez-vous vous y reconnecter ?</translation>
    </message>
    <message>
        <source>notify_servicediscovery_wrong_tip</source>
        <translation>Code incorrect, veuillez réessayer</translation>
    </message>
    <message>
        <source>settings_change_name_tips</source>
        <translation>Les récepteurs affichent ce nom lorsque ce PC s'y connecte.</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>reconnect_sure</source>
        <translation>Se reconnecter</translation>
    </message>
    <message>
        <source>settings_name_character_limit</source>
        <translation>%1 caractères maximum</translation>
    </message>
</context>
<context>
    <name>ZRServiceDiscoveryItem</name>
    <message>
        <source>ZRServiceDiscoveryItem</source>
        <translation>Récepteur</translation>
    </message>
    <message>
        <source>hostname</source>
        <translation>Nom du récepteur</translation>
    </message>
    <message>
        <source>last_link_time</source>
        <translation>Dernière connexion</translation>
    </message>
</context>
<context>
    <name>ZRSystemTray</name>
    <message>
        <source>show_application</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>hide_application</source>
        <translation>Masquer la fenêtre</translation>
    </message>
</context>
</TS>
