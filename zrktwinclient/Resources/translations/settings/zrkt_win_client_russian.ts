<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Имя этого ПК</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Со следующего подключения приёмники будут показывать этот ПК под новым именем.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Помощь и улучшение</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Отправляйте анонимную статистику использования, чтобы помочь нам улучшить продукт.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>О программе улучшения качества</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Программа улучшения качества</translation>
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
        <translation>Программа улучшения качества</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Условия использования %1 Политика конфиденциальности</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1Добро пожаловать! Прежде чем начать, прочитайте наши %4Условия использования%3 и %5Политику конфиденциальности%3. В них объясняется, как этот клиент работает с вашими устройствами и как обрабатываются ваши данные.%2%1Нажимая «Принять», вы принимаете оба документа и можете начать работу с клиентом.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Принять</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Присоединяйтесь к программе улучшения качества и помогите нам сделать трансляцию лучше.%2%3Пока вы участвуете, клиент собирает %6анонимную статистику использования%7, например какие функции используются и насколько стабильны подключения. Содержимое экрана, файлы и личные данные никогда не собираются. Подробнее — в нашей %5Политике конфиденциальности%4.%2%1Вы можете выйти из программы в любой момент в настройках.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>Выйти из программы улучшения качества?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Не сейчас</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1После выхода клиент %3сразу перестаёт отправлять статистику использования%4.%2%1Эта статистика помогает нам находить проблемы и улучшать трансляцию. Вы можете снова присоединиться в любой момент в настройках.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Программа улучшения качества</translation>
    </message>
</context>
</TS>
