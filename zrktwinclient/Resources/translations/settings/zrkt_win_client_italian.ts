<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Dai un nome a questo PC</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Dalla prossima connessione i ricevitori mostreranno questo PC con il nuovo nome.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Avvia all'accesso</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Aiuto e miglioramento</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Invia statistiche di utilizzo anonime per aiutarci a migliorare il prodotto.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>Informazioni sul programma di miglioramento dell'esperienza utente</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programma di miglioramento dell'esperienza utente</translation>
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
        <translation>Programma di miglioramento dell'esperienza utente</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Termini di servizio %1 Informativa sulla privacy</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Benvenuto! Prima di iniziare, leggi i nostri %4Termini di servizio%3 e la nostra %5Informativa sulla privacy%3. Spiegano come questo client funziona con i tuoi dispositivi e come vengono trattati i tuoi dati.%2%1Scegliendo «Accetto» li accetti entrambi e puoi iniziare a usare il client.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Rifiuto</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Partecipa al programma di miglioramento dell'esperienza utente e aiutaci a migliorare la trasmissione.%2%3Durante la partecipazione il client raccoglie %6statistiche di utilizzo anonime%7, ad esempio quali funzioni vengono usate e quanto sono stabili le connessioni. Contenuti dello schermo, file e dati personali non vengono mai raccolti. Maggiori informazioni nella nostra %5Informativa sulla privacy%4.%2%1Puoi lasciare il programma in qualsiasi momento dalle impostazioni.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Lasciare il programma di miglioramento dell'esperienza utente?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Lascia</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Se lasci il programma, il client %3smette subito di inviare statistiche di utilizzo%4.%2%1Queste statistiche ci aiutano a trovare i problemi e a migliorare la trasmissione. Puoi partecipare di nuovo in qualsiasi momento dalle impostazioni.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programma di miglioramento dell'esperienza utente</translation>
    </message>
</context>
</TS>
