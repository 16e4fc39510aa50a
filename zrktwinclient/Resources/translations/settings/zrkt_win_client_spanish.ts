<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ZRSettingDialog</name>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>common_save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>tips</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>settings_change_name</source>
        <translation>Poner nombre a este PC</translation>
    </message>
    <message>
        <source>settings_name_master_save_tips</source>
        <translation>Los receptores mostrarán este PC con el nuevo nombre a partir de la próxima conexión.</translation>
    </message>
    <message>
        <source>setting_general_title</source>
        <translation>General</translation>
    </message>
    <message>
        <source>settings_auto_start</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>setting_help_and_improvement_title</source>
        <translation>Ayuda y mejora</translation>
    </message>
    <message>
        <source>setting_collect_statistics_tip</source>
        <translation>Envíe estadísticas de uso anónimas para ayudarnos a mejorar el producto.</translation>
    </message>
    <message>
        <source>setting_about_user_experience_tip</source>
        <translation>Acerca del programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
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
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>userexperienceplan_remind_title</source>
        <translation>Términos del servicio %1 Política de privacidad</translation>
    </message>
    <message>
        <source>userexperienceplan_read_reminder</source>
        <translation>%1¡Bienvenido! Antes de empezar, lea nuestros %4Términos del servicio%3 y nuestra %5Política de privacidad%3. En ellos se explica cómo funciona este cliente con sus dispositivos y cómo se tratan sus datos.%2%1Al elegir «Aceptar», acepta ambos y puede empezar a usar el cliente.%2</translation>
    </message>
    <message>
        <source>reject</source>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>agree</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>userexperienceplan_reminder</source>
        <translation>%3Únase al programa de mejora de la experiencia del usuario y ayúdenos a mejorar la transmisión.%2%3Mientras participe, el cliente recopila %6estadísticas de uso anónimas%7, como qué funciones se usan y qué tan estables son las conexiones. Nunca se recopilan contenidos de la pantalla, archivos ni datos personales. Más información en nuestra %5Política de privacidad%4.%2%1Puede abandonar el programa en cualquier momento desde los ajustes.%2</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_title</source>
        <translation>¿Abandonar el programa de mejora de la experiencia del usuario?</translation>
    </message>
    <message>
        <source>userexperienceplan_quite_button</source>
        <translation>Abandonar</translation>
    </message>
    <message>
        <source>userexperienceplan_Notnow_button</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>userexperienceplan_quittting_reminder</source>
        <translation>%1Si abandona el programa, el cliente %3deja de enviar estadísticas de uso%4 de inmediato.%2%1Estas estadísticas nos ayudan a encontrar problemas y a mejorar la transmisión. Puede volver a unirse en cualquier momento desde los ajustes.%2</translation>
    </message>
    <message>
        <source>user_experience_plan</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
</context>
</TS>
