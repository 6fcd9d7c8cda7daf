<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translation>Clic en una cuenta</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translation>Varilla %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translation>El valor de la varilla %1, contando desde la derecha</translation>
    </message>
    <message>
        <source>Counting frame</source>
        <translation>Ábaco</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translation>Varilla %1, cuentas de arriba</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translation>Varilla %1, cuentas de abajo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translation>La suma de todas las varillas. Escribe un número decimal y pulsa Hexadecimal para verlo en hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translation>&amp;Ocultar
respuestas</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translation>&amp;Ver
respuestas</translation>
    </message>
    <message>
        <source>Hexa&amp;Decimal</source>
        <translation>Hexa&amp;decimal</translation>
    </message>
    <message>
        <source>&amp;Base 10</source>
        <translation>&amp;Base 10</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Base 10</source>
        <translation>Base 10</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadecimal</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>OK</source>
        <translatorcomment>El único botón del cuadro de despedida en la página del navegador</translatorcomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Aparece en la página del navegador después de la despedida</translatorcomment>
        <translation>Korvinel ha terminado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Botón de la página del navegador tras la despedida: abre un ábaco nuevo</translatorcomment>
        <translation>Empezar de nuevo</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written from right to left (Arabic), &quot;LTR&quot; for every other language</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Good Bye!</source>
        <translation>¡Adiós!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n de 2 cuentas de arriba junto a la barra</numerusform>
            <numerusform>%n de 2 cuentas de arriba junto a la barra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n de 5 cuentas de abajo junto a la barra</numerusform>
            <numerusform>%n de 5 cuentas de abajo junto a la barra</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translation>Mueve una cuenta que vale %1 en la varilla %2 desde la derecha: hacia la barra, luego de vuelta</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translation>%1, varilla %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Respuestas a la vista</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translation>Respuestas ocultas</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translation>%1, total %2</translation>
    </message>
</context>
</TS>
