<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Nommer ce PC</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Les récepteurs afficheront ce PC sous son nouveau nom dès la prochaine connexion.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Démarrer à l'ouverture de session</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Aide et amélioration</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Envoyez des statistiques d'utilisation anonymes pour nous aider à améliorer le produit.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>À propos du programme d'amélioration de l'expérience utilisateur</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programme d'amélioration de l'expérience utilisateur</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Українська</source>
        <translation>Українська</translation>
    </message>
    <message>
        <source>Čeština</source>
        <translation>Čeština</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Suomi</source>
        <translation>Suomi</translation>
    </message>
</context>
<context>
    <name>ZRUserExperiencePlan</name>
    <message>
        <source>ZRUserExperiencePlan</source>
        <translation>Programme d'amélioration de l'expérience utilisateur</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Conditions d'utilisation %1 Politique de confidentialité</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Bienvenue ! Avant de commencer, veuillez lire nos %4Conditions d'utilisation%3 et notre %5Politique de confidentialité%3. Elles expliquent comment ce client fonctionne avec vos appareils et comment vos données sont traitées.%2%1En choisissant « Accepter », vous acceptez les deux et pouvez utiliser le client.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Rejoignez le programme d'amélioration de l'expérience utilisateur et aidez-nous à améliorer la diffusion.%2%3Pendant votre participation, le client collecte des %6statistiques d'utilisation anonymes%7, par exemple les fonctions utilisées et la stabilité des connexions. Le contenu de l'écran, les fichiers et les données personnelles ne sont jamais collectés. Pour en savoir plus, consultez notre %5Politique de confidentialité%4.%2%1Vous pouvez quitter le programme à tout moment dans les paramètres.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Quitter le programme d'amélioration de l'expérience utilisateur ?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Si vous quittez le programme, le client %3cesse immédiatement d'envoyer des statistiques d'utilisation%4.%2%1Ces statistiques nous aident à détecter les problèmes et à améliorer la diffusion. Vous pouvez le rejoindre à tout moment dans les paramètres.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programme d'amélioration de l'expérience utilisateur</translation>
    </message>
</context>
</TS>
