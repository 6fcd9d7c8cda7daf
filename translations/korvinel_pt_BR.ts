<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Alert</name>
    <message>
        <source>Bead click</source>
        <translation>Clique em uma conta</translation>
    </message>
</context>
<context>
    <name>BoardSurface</name>
    <message>
        <source>Rod %1</source>
        <translation>Vareta %1</translation>
    </message>
    <message>
        <source>The value of rod %1, counting from the right</source>
        <translation>O valor da vareta %1, contando a partir da direita</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Rod %1 upper beads</source>
        <translation>Vareta %1, contas de cima</translation>
    </message>
    <message>
        <source>Rod %1 lower beads</source>
        <translation>Vareta %1, contas de baixo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>The sum of all rods. Type a decimal number and press HexaDecimal to see it in hexadecimal</source>
        <translation>A soma de todas as varetas. Digite um número decimal e aperte Hexadecimal para vê-lo em hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Hide Answers</source>
        <translation>&amp;Esconder
respostas</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translation>&amp;Ver respostas</translation>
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
        <translation>&amp;Sair</translation>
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
        <translatorcomment>O único botão da caixa de despedida na página do navegador</translatorcomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Korvinel has ended.</source>
        <translatorcomment>Aparece na página do navegador depois da despedida</translatorcomment>
        <translation>O Korvinel foi encerrado.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translatorcomment>Botão da página do navegador depois da despedida: abre um ábaco novo</translatorcomment>
        <translation>Começar de novo</translation>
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
        <translation>Tchau!</translation>
    </message>
</context>
<context>
    <name>SpokenFeedback</name>
    <message numerus="yes">
        <source>%n of 2 upper beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n de 2 contas de cima junto à barra</numerusform>
            <numerusform>%n de 2 contas de cima junto à barra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of 5 lower beads at the beam</source>
        <comment>a bead button&apos;s deck, as the eye sees it</comment>
        <translation>
            <numerusform>%n de 5 contas de baixo junto à barra</numerusform>
            <numerusform>%n de 5 contas de baixo junto à barra</numerusform>
        </translation>
    </message>
    <message>
        <source>Moves one bead worth %1 on rod %2 from the right: towards the beam, then back</source>
        <translation>Move uma conta que vale %1 na vareta %2 a partir da direita: em direção à barra, depois de volta</translation>
    </message>
    <message>
        <source>%1, rod %2: %3</source>
        <comment>a bead press: the deck as the eye sees it, the rod, its label</comment>
        <translation>%1, vareta %2: %3</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a bead press that ended hexadecimal mode: what it says, then the mode it is in now</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Answers shown</source>
        <translation>Respostas à mostra</translation>
    </message>
    <message>
        <source>Answers hidden</source>
        <translation>Respostas escondidas</translation>
    </message>
    <message>
        <source>%1, total %2</source>
        <comment>a mode switch: the mode, then the number in the box</comment>
        <translation>%1, total %2</translation>
    </message>
</context>
</TS>
