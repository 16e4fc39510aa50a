<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Примітка</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Ім'я цього ПК</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>З наступного підключення приймачі показуватимуть цей ПК під новим ім'ям.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Допомога та покращення</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Надсилайте анонімну статистику використання, щоб допомогти нам покращити продукт.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>Про програму покращення якості</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Програма покращення якості</translation>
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
        <translation>Програма покращення якості</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Умови використання %1 Політика конфіденційності</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Ласкаво просимо! Перш ніж почати, прочитайте наші %4Умови використання%3 та %5Політику конфіденційності%3. У них пояснено, як цей клієнт працює з вашими пристроями і як обробляються ваші дані.%2%1Натиснувши «Прийняти», ви приймаєте обидва документи й можете почати роботу з клієнтом.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Відхилити</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Прийняти</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Приєднайтеся до програми покращення якості та допоможіть нам зробити трансляцію кращою.%2%3Поки ви берете участь, клієнт збирає %6анонімну статистику використання%7, наприклад які функції використовуються і наскільки стабільні підключення. Вміст екрана, файли та особисті дані ніколи не збираються. Докладніше — у нашій %5Політиці конфіденційності%4.%2%1Ви можете вийти з програми будь-коли в налаштуваннях.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Вийти з програми покращення якості?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Не зараз</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Після виходу клієнт %3одразу припиняє надсилати статистику використання%4.%2%1Ця статистика допомагає нам знаходити проблеми та покращувати трансляцію. Ви можете знову приєднатися будь-коли в налаштуваннях.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Програма покращення якості</translation>
    </message>
</context>
</TS>
